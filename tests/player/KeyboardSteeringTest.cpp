#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/input/Key.h"
#include "game/bank/BankTrigger.h"
#include "game/bank/BankUI.h"
#include "game/levels/UIManager.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/player/PlayerTriggerController.h"
#include "game/ui/InGameUI.h"
#include "level/LevelRun.h"

namespace {

using engine::Key;

// Holds `key` until the player is past `limit` along the key's axis, then lets go.
bool WalkWithKey(test::LevelRun& run, Key key, float limit) {
    run.script().KeyDown(key);
    const bool arrived = run.RunUntil(
        [&] {
            const glm::vec3 at = run.playerPosition();
            switch (key) {
                case Key::D:
                    return at.x >= limit;
                case Key::A:
                    return at.x <= limit;
                case Key::W:
                    return at.z >= limit;
                default:
                    return at.z <= limit;
            }
        },
        10.0);
    run.script().KeyUp(key);
    run.Frames(1);
    return arrived;
}

// A player on a desktop plays with the keys alone: the bank panel they walk into and out of
// must not leave them unable to touch anything until they click.
TEST(KeyboardSteeringTest, APlayerWhoLeavesTheBankWithTheKeysCollectsNotesAgain) {
    test::LevelRun run;
    run.Load();
    run.Tap();
    const glm::vec3 door =
        run.world().FindObjectOfType<Main::Scripts::BankTrigger>()->transform().position();
    ASSERT_TRUE(WalkWithKey(run, Key::D, door.x));
    run.Seconds(0.5);
    const auto& hud = *Tavo::Corrin::UI::UIManager::Instance()->InGameUI;
    ASSERT_TRUE(hud.bankUI->sceneObject().activeInHierarchy()) << "the panel opens on entry";

    // Field1 lies up and to the left of the start, with notes on it from the first frame.
    ASSERT_TRUE(WalkWithKey(run, Key::A, -6.0f));
    EXPECT_FALSE(hud.bankUI->sceneObject().activeInHierarchy()) << "steering away closes it";
    ASSERT_TRUE(WalkWithKey(run, Key::W, -3.6f));
    EXPECT_TRUE(run.player().playerTriggerController->canTrigger);
    EXPECT_GT(run.stack().currentObjCount, 0) << "walking over the field picks its notes up";
}

}  // namespace
