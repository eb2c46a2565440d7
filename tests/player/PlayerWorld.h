#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Prefs.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerPrefab.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/HudPrefab.h"
#include "game/ui/InGameUI.h"

namespace test {

// A world holding what the character needs around it: fresh saved state, the HUD with its
// joystick and money counter, a scripted pointer, and a main camera looking down at the
// given pitch. The character itself is made by MakeCharacter, as a level makes it.
class PlayerWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // The middle of the reference screen, where a press shows the joystick.
    static constexpr glm::vec2 kScreenMiddle{562.5f, 1218.0f};

    PlayerWorld() {
        engine::Prefs::OpenInMemory();
        Main::Scripts::ParametricAnalyticsManager::ClearRecordedEvents();
        Main::Scripts::PlayerMovement::PlayerSpeed = 4.0f;
        script = &static_cast<engine::ScriptedInput&>(world.System<engine::InputSystem>().SetSource(
            std::make_unique<engine::ScriptedInput>()));
        hud = Main::Scripts::BuildHud();
    }

    // A camera tagged as the main one, pitched down by `pitch` degrees, 10 back from the
    // origin.
    engine::Camera& MakeCamera(float pitch) {
        engine::SceneObject& object = world.CreateObject("Main Camera");
        object.SetTag(engine::Camera::kMainCameraTag);
        object.transform().SetPositionAndRotation({0, 10, -10},
                                                  engine::Transform::FromEuler({pitch, 0, 0}));
        return object.AddComponent<engine::Camera>();
    }

    // The character at `at`, with the level started so that presses reach the joystick.
    Main::Scripts::Player& MakeCharacter(glm::vec3 at = {0, 0, 0}) {
        player = &Main::Scripts::MakePlayer(world, at);
        Frames(1);
        if (!hud.inGameUI->isStarted) {
            hud.inGameUI->TapToStart();
        }
        return *player;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    [[nodiscard]] glm::vec3 Position() const { return player->transform().position(); }
    [[nodiscard]] engine::FloatingJoystick& Joystick() const { return *hud.joystick; }
    // Presses the middle of the screen and drags by `offset` joystick radii.
    void Drag(glm::vec2 offset) {
        script->PointerDown(kScreenMiddle);
        Frames(1);
        script->PointerMove(kScreenMiddle + offset * Joystick().backgroundRadius);
        Frames(1);
    }
    void Release() {
        script->PointerUp();
        Frames(1);
    }

    engine::World world;
    engine::ScriptedInput* script = nullptr;
    Main::Scripts::HudParts hud;
    Main::Scripts::Player* player = nullptr;
};

}  // namespace test
