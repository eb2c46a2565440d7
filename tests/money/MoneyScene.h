#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/framework/pool/ObjectPooler.h"
#include "game/framework/save/GameEconomy.h"
#include "game/levels/UIManager.h"
#include "game/money/Money.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/StackMoney.h"
#include "game/petrol/PetrolUI.h"
#include "game/player/Player.h"
#include "game/player/PlayerPrefab.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/HudPrefab.h"
#include "game/ui/InGameUI.h"

namespace test {

// A level scene with what notes and petrol meet in play: the pools (notes, sparkles, petrol
// icons), the HUD with its money and petrol counters, and the character with its wallet and
// carried stack. Each test adds its own objects after those.
class MoneyScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int32_t kPooledNotes = 20;

    void SetUp() override {
        engine::Prefs::OpenInMemory();
        Main::Scripts::ParametricAnalyticsManager::ClearRecordedEvents();
    }
    void TearDown() override {
        Main::Scripts::MoneyValueAdjuster::defaultMoneyValue =
            Main::Scripts::MoneyValueAdjuster::kBuiltInMoneyValue;
        engine::Prefs::Close();
    }

    // A note as the pool makes it: a trigger, the stack look (off) and the field look.
    static engine::Prefab NotePrefab() {
        return {"Money", [](engine::SceneObject& root) {
                    auto& trigger = root.AddComponent<engine::BoxCollider>();
                    trigger.SetIsTrigger(true);
                    auto& money = root.AddComponent<Main::Scripts::Money>();
                    money.trigger = trigger;
                    auto& stackLook =
                        root.world().CreateObject("StackMoneyModel", &root.transform());
                    stackLook.SetActive(false);
                    money.StackMoneyModel = stackLook;
                    money.SpawnMoneyModel =
                        root.world().CreateObject("SpawnMoneyModel", &root.transform());
                }};
    }
    static engine::Prefab Plain(const std::string& name) {
        return {name, [](engine::SceneObject&) {}};
    }

    // Builds and loads the scene; `extra` adds the test's own objects last.
    void Load(const std::function<void()>& extra = {}) {
        world.scenes().Register("GameScene1", [this, extra](engine::Scene&) {
            auto& pooler =
                world.CreateObject("ObjectPooler").AddComponent<Tavo::Corrin::ObjectPooler>();
            pooler.Pools.push_back({"Money", NotePrefab(), kPooledNotes});
            pooler.Pools.push_back({"MoneyParticle", Plain("MoneyParticle"), 4});
            pooler.Pools.push_back({"PetrolIcon", Plain("PetrolIcon"), 4});
            hud = Main::Scripts::BuildHud();
            player = &Main::Scripts::MakePlayer(world, {0.0f, 0.0f, -20.0f});
            if (extra) {
                extra();
            }
        });
        // A phone screen, for what the main camera sees.
        world.System<engine::InputSystem>().SetScreenSize(1125, 2436);
        world.scenes().LoadSceneNow("GameScene1");
    }

    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            world.Step(dt);
        }
    }

    [[nodiscard]] Main::Scripts::StackMoney& Stack() const { return *player->stackMoney; }
    [[nodiscard]] Tavo::Corrin::ObjectPooler& Pooler() const {
        return *Tavo::Corrin::ObjectPooler::Instance();
    }
    [[nodiscard]] static int32_t Wallet() { return Tavo::Corrin::GameEconomy::PlayerMoney(); }
    [[nodiscard]] std::string PetrolText() const { return hud.petrolUI->fieldText->text; }

    engine::World world;
    Main::Scripts::HudParts hud;
    Main::Scripts::Player* player = nullptr;
};

}  // namespace test
