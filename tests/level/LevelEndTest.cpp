#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/debug/DebugButtons.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/levels/EndgameManager.h"
#include "game/levels/UIManager.h"
#include "game/petrol/PetrolManager.h"
#include "game/ui/InGameUI.h"
#include "game/unlock/Unlockable.h"
#include "level/LevelRun.h"

namespace {

using Main::Scripts::EndgameManager;
using Main::Scripts::PetrolManager;
using Main::Scripts::PlayerPrefKeys;
using Tavo::Corrin::UI::UIManager;

EndgameManager& Colouring(test::LevelRun& run) {
    return *run.world().FindObjectsOfType<EndgameManager>().front();
}

// Pays one unit of petrol the way an unlock point does.
void PayPetrolUnit() {
    PetrolManager& petrol = *PetrolManager::Instance();
    petrol.totalPetrol += 1;
    ASSERT_TRUE(petrol.SpendPetrol());
}

// The colour a renderer was built with is kept where the blend reaches 1; at 0 it is a grey.
bool IsGrey(glm::vec4 colour) {
    return std::abs(colour.r - colour.g) < 1e-4f && std::abs(colour.g - colour.b) < 1e-4f;
}

// The parked plane is grey while nothing is paid into the main area; after a unit of petrol
// it takes the paid fraction of the area's first requirement, mapped through the offset and
// scale, and blends towards its own colours by that much.
TEST(LevelEndTest, ThePlaneColoursInWithThePaidFractionAfterEachPetrolUnit) {
    struct Case {
        float offset, scale;
        int32_t spent;  // of the 900 the area asks for first
        float value;
    };
    for (const Case c : {Case{0.0f, 1.0f, 450, 0.5f}, Case{0.2f, 0.5f, 450, 0.45f},
                         Case{0.0f, 1.0f, 900, 1.0f}, Case{0.5f, 1.0f, 900, 1.0f}}) {
        SCOPED_TRACE("spent " + std::to_string(c.spent) + ", offset " + std::to_string(c.offset));
        test::LevelRun run;
        run.Load();
        EndgameManager& colouring = Colouring(run);
        run.Frames(2);
        EXPECT_EQ(colouring.value(), 0.0f);
        for (const auto& renderer : colouring.renderers) {
            EXPECT_TRUE(IsGrey(renderer->color));
        }
        colouring._offset = c.offset;
        colouring._scale = c.scale;
        run.unlockable("NorthMeadow").requirements.front().Spent = c.spent;
        run.Frames(3);
        EXPECT_EQ(colouring.value(), 0.0f) << "waits for petrol";
        PayPetrolUnit();
        run.Frames(3);
        EXPECT_NEAR(colouring.value(), c.value, 1e-5f);
        size_t coloured = 0;
        for (const auto& renderer : colouring.renderers) {
            coloured += IsGrey(renderer->color) ? 0 : 1;
        }
        EXPECT_GT(coloured, 0u);
    }
}

// Half way, each renderer sits half way between its grey and its own colour.
TEST(LevelEndTest, HalfPaidBlendsEachRendererHalfWay) {
    test::LevelRun run;
    run.Load();
    EndgameManager& colouring = Colouring(run);
    run.unlockable("NorthMeadow").requirements.front().Spent = 900;
    PayPetrolUnit();
    run.Frames(3);
    std::vector<glm::vec4> full;
    for (const auto& renderer : colouring.renderers) {
        full.push_back(renderer->color);
    }
    run.unlockable("NorthMeadow").requirements.front().Spent = 450;
    PayPetrolUnit();
    run.Frames(3);
    for (size_t i = 0; i < full.size(); ++i) {
        const float grey = glm::dot(glm::vec3(full[i]), glm::vec3(0.299f, 0.587f, 0.114f));
        EXPECT_NEAR(colouring.renderers[i]->color.r, (grey + full[i].r) / 2.0f, 1e-4f) << i;
        EXPECT_NEAR(colouring.renderers[i]->color.b, (grey + full[i].b) / 2.0f, 1e-4f) << i;
    }
}

// With the development shortcut on, W wins the level, once; without it W only steers.
TEST(LevelEndTest, TheWKeyWinsTheLevelOnceWhenTheShortcutIsOn) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "shortcut on" : "shortcut off");
        test::LevelRun run;
        PlayerPrefKeys::SetReachedLevel(1);
        run.Load();
        UIManager& ui = *UIManager::Instance();
        ui.winKeyEnabled = enabled;
        run.script().KeyDown(engine::Key::W).WaitFrames(2).KeyUp(engine::Key::W);
        run.Frames(4);
        EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), enabled ? 2 : 1);
        EXPECT_EQ(ui.isContinueOrFailed, enabled);
        ASSERT_TRUE(ui.InGameUI->successPanel);
        EXPECT_EQ(ui.InGameUI->successPanel->activeSelf(), enabled);
        run.script().KeyDown(engine::Key::W).WaitFrames(2).KeyUp(engine::Key::W);
        run.Frames(4);
        EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), enabled ? 2 : 1);
        EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), enabled ? 2 : 1);
    }
}

}  // namespace

namespace {

// The level registers its two developer buttons, the test interstitial first; they go when
// the level does.
TEST(LevelEndTest, TheLevelRegistersTheTwoAdTestButtons) {
    test::LevelRun run;
    run.Load();
    std::vector<int> priorities;
    for (const engine::DebugButtons::Button& button :
         run.world().System<engine::DebugButtons>().buttons()) {
        if (button.label == "Debug Button") {
            priorities.push_back(button.priority);
        }
    }
    EXPECT_EQ(priorities, (std::vector<int>{2, 3}));
    run.world().scenes().LoadSceneNow("LevelSelect");
    run.Frames(2);
    EXPECT_TRUE(run.world().System<engine::DebugButtons>().buttons().empty());
}

}  // namespace
