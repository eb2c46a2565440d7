#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "game/rewards/GiftBox.h"
#include "game/rewards/GiftBoxTimeControl.h"
#include "game/rewards/GiftBoxTimer.h"
#include "game/rewards/GiftBoxTrigger.h"
#include "game/scenes/level/prefabs/GiftBoxPrefab.h"
#include "game/services/RwManager.h"
#include "money/MoneyScene.h"

namespace test {

// The money scene (HUD with its reward screen, the character) with an ad gateway and one gift
// box, held inside an inactive area as a closed field holds it.
class GiftBoxScene : public MoneyScene {
protected:
    using GiftBox = Main::Scripts::GamePlay::GiftBox::GiftBox;
    using GiftBoxTimer = Main::Scripts::GamePlay::GiftBox::GiftBoxTimer;
    using GiftBoxTrigger = Main::Scripts::GamePlay::GiftBox::GiftBoxTrigger;

    // A test may change the global switch and the remote countdown length; both go back.
    void TearDown() override {
        Main::Scripts::GamePlay::GiftBox::GiftBoxTimeControl::FreezeTime = false;
        GiftBoxTimer::GiftBoxDisappearDuration = builtInDuration_;
        MoneyScene::TearDown();
    }

    void LoadBoxAt(glm::vec3 position) {
        script = &static_cast<engine::ScriptedInput&>(world.System<engine::InputSystem>().SetSource(
            std::make_unique<engine::ScriptedInput>()));
        Load([this, position] {
            world.CreateObject("RwManager").AddComponent<Main::Scripts::RwManager>();
            area = &world.CreateObject("FieldArea");
            area->SetActive(false);
            box = &Main::Scripts::LevelPrefabs::BuildGiftBox(*area, position, nullptr, true);
        });
    }

    // The field opens: the box hops, then counts down.
    void OpenField() { area->SetActive(true); }
    // Runs frames until the box has landed and counts (at most two seconds).
    bool UntilLanded() {
        for (int frame = 0; frame < 120; ++frame) {
            if (Timer().IsTimerStarted()) {
                return true;
            }
            Frames(1);
        }
        return false;
    }

    [[nodiscard]] GiftBoxTimer& Timer() const {
        return *box->sceneObject().GetComponent<GiftBoxTimer>();
    }
    [[nodiscard]] GiftBoxTrigger& Trigger() const { return *box->giftBoxTrigger; }
    [[nodiscard]] const std::string& Label() const { return Timer().timerText->text; }
    [[nodiscard]] bool LabelShown() const { return Timer().timerHolder->activeInHierarchy(); }
    [[nodiscard]] bool BoxShown() const { return box->sceneObject().activeInHierarchy(); }

    // A touch of the screen at a reference-screen position.
    void Tap(glm::vec2 at) {
        script->PointerDown(at);
        Frames(1);
        script->PointerUp();
        Frames(1);
    }

    const float builtInDuration_ = GiftBoxTimer::GiftBoxDisappearDuration;
    engine::ScriptedInput* script = nullptr;
    engine::SceneObject* area = nullptr;
    GiftBox* box = nullptr;
};

}  // namespace test
