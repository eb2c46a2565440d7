#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/levels/UIManager.h"
#include "game/services/RwManager.h"
#include "game/ui/InGameUI.h"
#include "game/upgrades/HoverRewardUpgradeWorldController.h"
#include "game/upgrades/MagnetUpgradeWorldController.h"
#include "game/upgrades/PadRing.h"
#include "game/upgrades/PlayerUpgradeWorldController.h"
#include "game/upgrades/UpgradeButtonManager.h"
#include "level/LevelRun.h"

namespace test {

// The first level, started, with an ad manager that stays across the load (as the boot
// scene's does) and `carried` money on the player's stack.
class UpgradeLevel {
public:
    using Station = Main::Scripts::UI::UpgradeUI::Scripts::WorldUI::UpgradeWorldController;
    using PlayerStation =
        Main::Scripts::UI::UpgradeUI::Scripts::WorldUI::PlayerUpgradeWorldController;
    using HoverStation =
        Main::Scripts::UI::UpgradeUI::Scripts::WorldUI::HoverRewardUpgradeWorldController;
    using MagnetStation =
        Main::Scripts::UI::UpgradeUI::Scripts::WorldUI::MagnetUpgradeWorldController;

    explicit UpgradeLevel(int32_t carried, const std::filesystem::path& dataDir = {},
                          const std::function<void()>& stored = {})
        : run(dataDir) {
        if (carried > 0) {
            engine::Prefs::SetInt("PlayerMoney", carried);
        }
        if (stored) {
            stored();
        }
        engine::SceneObject& adsObject = run.world().CreateObject("RwManager");
        ads = &adsObject.AddComponent<Main::Scripts::RwManager>();
        run.world().KeepAcrossScenes(adsObject);
        run.Load();
        run.Tap();
    }

    template <class T>
    [[nodiscard]] T& Find() {
        T* found = run.world().FindObjectOfType<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // Walks onto the station's pad with a finger on the joystick, then lifts it.
    void WalkOnto(const Station& station) {
        ASSERT_TRUE(run.WalkTo(station.transform().position(), 0.25f, 30.0));
    }
    // Walks onto the pad and stands still until the ring has filled and the station opened.
    void OpenStation(const Station& station) {
        WalkOnto(station);
        run.Seconds(1.5);
    }
    // A short drag on the joystick where the player stands.
    void NudgeJoystick() {
        run.script().PointerDown(LevelRun::kScreenCentre);
        run.Frames(1);
        run.script().PointerMove(LevelRun::kScreenCentre + glm::vec2(60.0f, 0.0f));
        run.Frames(2);
    }
    void ReleaseJoystick() {
        run.script().PointerUp();
        run.Frames(1);
    }

    [[nodiscard]] static float Ring(const Station& station) { return station._fill->fillAmount(); }
    // The panel's pop-up is open (grown to full size).
    [[nodiscard]] static float PanelScale() {
        const auto* panel = Main::Scripts::UpgradeButton::UpgradeButtonManager::Instance();
        return panel->transform().children().front()->localScale().x;
    }
    // Taps the middle of a button of the panel (its level line or its caption sits there).
    void TapButton(const engine::Component& button, const std::string& middleChild) {
        for (engine::Transform* child : button.transform().children()) {
            if (child->sceneObject().name() == middleChild) {
                run.TapOn(*child);
                return;
            }
        }
        ADD_FAILURE() << "no " << middleChild << " on " << button.sceneObject().name();
    }
    void FinishVideo(const std::string& rewardType) const {
        ads->OnRewardedAdResultCallback.Raise(Main::Scripts::RwManager::RwCallback::Finished,
                                              rewardType);
    }

    LevelRun run;
    Main::Scripts::RwManager* ads = nullptr;
};

}  // namespace test
