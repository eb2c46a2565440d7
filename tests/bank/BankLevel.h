#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/bank/Bank.h"
#include "game/bank/BankTrigger.h"
#include "game/bank/BankUI.h"
#include "game/money/GroundID.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/services/RwManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/buttons/BetterButton.h"
#include "ui/hud/HudScene.h"

namespace test {

// A level with bank buildings on ground 7 and the player's carried stack, the level started.
// With the ad manager in the scene, which plays no video by itself: tests raise its result
// event.
class BankLevel {
public:
    struct Setup {
        // Stored as the bank's balance before the level loads; none keeps what is stored.
        std::optional<int32_t> balance;
        // Notes on the player's stack, which holds 60 notes per capacity level.
        int32_t carried = 0;
        int32_t capacityLevel = 1;
        int banks = 1;
        bool withAds = true;
        // Where the saved state lives; in memory when none.
        const std::filesystem::path* dataDir = nullptr;
    };

    struct Building {
        Main::Scripts::Bank* bank = nullptr;
        engine::WorldLabel* label = nullptr;
        Main::Scripts::BankTrigger* trigger = nullptr;
        engine::BoxCollider* area = nullptr;
    };

    explicit BankLevel(const Setup& setup) : scene(setup.dataDir) {
        Main::Scripts::ParametricAnalyticsManager::ClearRecordedEvents();
        engine::Prefs::SetInt("CapacityLevel", setup.capacityLevel);
        if (setup.balance) {
            engine::Prefs::SetInt("bankCredit", *setup.balance);
        }
        scene.Load([this, banks = setup.banks, withAds = setup.withAds] {
            if (withAds) {
                ads =
                    &scene.world.CreateObject("RwManager").AddComponent<Main::Scripts::RwManager>();
            }
            auto& ground =
                scene.world.CreateObject("Ground").AddComponent<Main::Scripts::GroundID>();
            ground.id = 7;
            for (int i = 0; i < banks; ++i) {
                buildings.push_back(AddBuilding(ground));
            }
        });
        scene.inGameUI().TapToStart();
        scene.stack->CreateFirstMoney(setup.carried - scene.stack->currentObjCount);
    }

    [[nodiscard]] Main::Scripts::BankUI& panel() const { return scene.bankUI(); }
    [[nodiscard]] bool PanelShown() const { return panel().sceneObject().activeSelf(); }
    void Enter(size_t index = 0) const { buildings.at(index).trigger->OnInteractEnter(); }
    void TapWithdraw() { scene.Tap(HudScene::CentreOf(*panel().withdrawButton)); }
    void TapTakeEverything() { scene.Tap(HudScene::CentreOf(*panel().interestButton)); }
    // How often the analytics event went out.
    [[nodiscard]] static int Events(const std::string& name) {
        int count = 0;
        for (const auto& event : Main::Scripts::ParametricAnalyticsManager::RecordedEvents()) {
            count += event.name == name ? 1 : 0;
        }
        return count;
    }

    HudScene scene;
    Main::Scripts::RwManager* ads = nullptr;
    std::vector<Building> buildings;

private:
    Building AddBuilding(Main::Scripts::GroundID& ground) {
        engine::World& world = scene.world;
        Building building;
        engine::SceneObject& root = world.CreateObject("Bank");
        building.label = &world.CreateObject("CreditLabel", &root.transform())
                              .AddComponent<engine::WorldLabel>();
        building.bank = &root.AddComponent<Main::Scripts::Bank>();
        building.bank->creditText = *building.label;
        engine::SceneObject& area = world.CreateObject("BankArea", &root.transform());
        building.area = &area.AddComponent<engine::BoxCollider>();
        building.area->SetIsTrigger(true);
        building.trigger = &area.AddComponent<Main::Scripts::BankTrigger>();
        building.trigger->groundID = ground;
        return building;
    }
};

}  // namespace test
