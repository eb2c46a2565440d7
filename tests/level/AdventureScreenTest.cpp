#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/levels/adventure/AdventureUIManager.h"
#include "game/levels/adventure/UIManager.h"
#include "level/LevelRun.h"

namespace {

using Adventure::UI::AdventureUIManager;
using Main::Scripts::PlayerPrefKeys;

bool TapAreaShown() {
    const auto* screen = Adventure::UI::UIManager::Instance();
    return screen && screen->tapToStartEventTrigger &&
           screen->tapToStartEventTrigger->sceneObject().activeSelf();
}

// On level 3 the screen names levels 3, 4 and 5. A first entry only plays the jump and moves
// the player on one level as the tap area opens; the tap loads that level. Otherwise the
// whole journey plays (the bar fills, the plane reaches the end of its path) and the tap
// loads the level the player is on. A tap before the journey ends does nothing.
TEST(AdventureScreenTest, TheJourneyNamesTheNextLevelsAndTheTapLoadsTheCurrentOne) {
    struct Case {
        bool first;
        double journeySeconds;
        int32_t levelAfter;
        const char* scene;
    };
    for (const Case c : {Case{true, 1.6, 4, "GameScene1"}, Case{false, 5.4, 3, "Tutorial3"}}) {
        SCOPED_TRACE(c.first ? "first entry" : "journey");
        test::LevelRun run;
        PlayerPrefKeys::SetCurrentLevel(3);
        run.AddSceneLoader();
        run.Load("Adventure");
        AdventureUIManager& journey = *run.world().FindObjectsOfType<AdventureUIManager>().front();
        journey._isfirst = c.first;
        EXPECT_EQ(journey._currentLevelText->text, "Level 3");
        EXPECT_EQ(journey._nextLevelText->text, "Level 4");
        EXPECT_EQ(journey._thirdLevelText->text, "Level 5");

        run.Seconds(c.journeySeconds - 0.3);
        run.Tap();
        EXPECT_FALSE(TapAreaShown());
        EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 3);
        run.Seconds(0.3);
        ASSERT_TRUE(TapAreaShown());
        EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), c.levelAfter);
        const glm::vec3 stickman = journey._stickman->position();
        EXPECT_NEAR(stickman.x, journey._target->position().x, 1e-3f);
        if (!c.first) {
            EXPECT_EQ(journey._image->fillAmount(), 1.0f);
            EXPECT_NEAR(glm::distance(journey._plane->position(), journey._path.back()->position()),
                        0.0f, 1e-3f);
        }
        run.Tap();
        EXPECT_TRUE(run.RunUntil([&] { return run.activeScene() == c.scene; }, 2.0));
        EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), c.levelAfter);
    }
}

}  // namespace
