#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/pool/ObjectPooler.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/save/SaveManager.h"
#include "game/money/GroundID.h"
#include "game/money/Money.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/StackMoney.h"
#include "game/petrol/PetrolManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerPrefab.h"
#include "game/player/PlayerTriggerController.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/HudIconPrefabs.h"
#include "game/ui/HudPrefab.h"
#include "game/unlock/ExpandCounter.h"
#include "game/unlock/Requirements.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"

namespace test {

using Main::Scripts::GamePlay::InteractionTriggers::UnlockTrigger;
using Main::Scripts::UnlockSystem::Unlockable;
using Requirement = Velmora::UnlockSystem::Requirements;
using RequirementType = Requirement::RequirementType;

[[nodiscard]] inline Requirement Ask(RequirementType type, int32_t amount) {
    Requirement requirement;
    requirement.requirementType = type;
    requirement.requiredAmount = amount;
    return requirement;
}

// A note as the pool keeps it: its pick-up trigger, the stack look (off) and the field look.
[[nodiscard]] inline engine::Prefab NotePrefab() {
    return {"Money", [](engine::SceneObject& root) {
                auto& trigger = root.AddComponent<engine::BoxCollider>();
                trigger.SetIsTrigger(true);
                auto& money = root.AddComponent<Main::Scripts::Money>();
                money.trigger = trigger;
                auto& stackLook = root.world().CreateObject("StackMoneyModel", &root.transform());
                stackLook.SetActive(false);
                money.StackMoneyModel = stackLook;
                money.SpawnMoneyModel =
                    root.world().CreateObject("SpawnMoneyModel", &root.transform());
            }};
}

// Stands the character on an unlock point: the contact starts, continues on every physics
// step (as the character's contact routing reports it) and ends when the character leaves.
class Standing : public engine::Component {
public:
    void StepOn(UnlockTrigger& at) {
        point = at;
        at.OnInteractEnter();
    }
    void StepOff() {
        if (UnlockTrigger* at = point.get()) {
            at->OnInteractExit();
        }
        point.Reset();
    }

    engine::Ref<UnlockTrigger> point;

protected:
    void OnPhysicsStep() override {
        // An unlocked point switches its object off, which ends the contact silently.
        if (UnlockTrigger* at = point.get(); at && at->isActiveAndEnabled()) {
            at->OnInteractStay();
        }
    }
};

// A place that can be paid for: the ground (with its id in the level's list), the payment
// display with a bar and a label per requirement, and the unlock point in front of it.
struct Place {
    Main::Scripts::GroundID* ground = nullptr;
    Unlockable* unlockable = nullptr;
    UnlockTrigger* point = nullptr;
    std::vector<engine::WorldBar*> bars;
    std::vector<engine::WorldLabel*> labels;
    engine::SceneObject* moneyCanvas = nullptr;
    engine::SceneObject* petrolCanvas = nullptr;
    engine::SceneObject* fieldTrigger = nullptr;
};

// A level scene of the money loop (the pools, the HUD, the character) with the save manager,
// the petrol count and the places a test asks for, built in the order a level builds them.
class UnlockScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Prefs::OpenInMemory();
        Main::Scripts::ParametricAnalyticsManager::ClearRecordedEvents();
        Main::Scripts::ExpandCounter::ExpandCount = 0;
    }
    void TearDown() override {
        Main::Scripts::MoneyValueAdjuster::defaultMoneyValue =
            Main::Scripts::MoneyValueAdjuster::kBuiltInMoneyValue;
        engine::Prefs::Close();
    }

    // `places` adds the test's grounds (through AddPlace); `extra` anything after them.
    void LoadLevel(const std::function<void()>& places, const std::function<void()>& extra = {}) {
        world.scenes().Register("GameScene1", [this, places, extra](engine::Scene&) {
            auto& pooler =
                world.CreateObject("ObjectPooler").AddComponent<Tavo::Corrin::ObjectPooler>();
            pooler.Pools.push_back({"Money", NotePrefab(), 20});
            pooler.Pools.push_back({"PetrolIcon", Main::Scripts::PetrolIconPrefab(), 6});
            hud = Main::Scripts::BuildHud();
            player = &Main::Scripts::MakePlayer(world, {0.0f, 0.0f, -20.0f});
            saveManager =
                &world.CreateObject("SaveManager").AddComponent<Main::Scripts::SaveManager>();
            world.CreateObject("PetrolManager").AddComponent<Main::Scripts::PetrolManager>();
            standing = &world.CreateObject("Standing").AddComponent<Standing>();
            built.clear();
            built.reserve(8);  // places are handed out by reference
            places();
            if (extra) {
                extra();
            }
        });
        world.scenes().LoadSceneNow("GameScene1");
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kFrame);
        }
    }

    // A ground named `name` whose payment display and point sit on child objects, so that
    // hiding the display leaves the ground itself alone.
    Place& AddPlace(const std::string& name, std::vector<Requirement> requirements) {
        Place& place = built.emplace_back();
        engine::SceneObject& root = world.CreateObject(name);
        place.ground = &root.AddComponent<Main::Scripts::GroundID>();
        saveManager->grounds.emplace_back(*place.ground);

        engine::SceneObject& payment = world.CreateObject("Unlockable", &root.transform());
        place.unlockable = &payment.AddComponent<Unlockable>();
        place.unlockable->requirements = std::move(requirements);
        engine::SceneObject& display = world.CreateObject("Display", &payment.transform());
        for (size_t i = 0; i < place.unlockable->requirements.size(); ++i) {
            place.bars.push_back(
                &world.CreateObject("Bar", &display.transform()).AddComponent<engine::WorldBar>());
            place.labels.push_back(&world.CreateObject("Label", &display.transform())
                                        .AddComponent<engine::WorldLabel>());
            place.unlockable->fillBars.emplace_back(*place.bars.back());
            place.unlockable->remainingTexts.emplace_back(*place.labels.back());
        }
        place.moneyCanvas = &world.CreateObject("MoneyReq", &payment.transform());
        place.petrolCanvas = &world.CreateObject("FieldReq", &payment.transform());
        place.fieldTrigger = &world.CreateObject("FieldTrigger", &payment.transform());
        place.fieldTrigger->SetActive(false);
        place.unlockable->moneyReqCanvas = *place.moneyCanvas;
        place.unlockable->fieldReqCanvas = *place.petrolCanvas;
        place.unlockable->fieldTrigger = *place.fieldTrigger;

        engine::SceneObject& pointObject = world.CreateObject("UnlockPoint", &payment.transform());
        pointObject.transform().SetLocalPosition({0.0f, 0.0f, -3.0f});
        place.point = &pointObject.AddComponent<UnlockTrigger>();
        place.point->unlockable = *place.unlockable;
        place.point->groundID = *place.ground;
        return place;
    }

    // Frames until `done` holds; false when it did not within `limit` frames.
    bool FramesUntil(const std::function<bool()>& done, int limit = 6000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Frames(1);
        }
        return done();
    }

    [[nodiscard]] Main::Scripts::StackMoney& Stack() const { return *player->stackMoney; }
    [[nodiscard]] static int32_t Paid(const Place& place) {
        return Main::Scripts::PlayerPrefKeys::GetRemainMoneyOfGround(place.ground->id);
    }
    [[nodiscard]] static Main::Scripts::PetrolManager& Petrol() {
        return *Main::Scripts::PetrolManager::Instance();
    }
    [[nodiscard]] bool PlayerTriggered() const {
        return player->playerTriggerController->isTriggered();
    }

    engine::World world;
    Main::Scripts::HudParts hud;
    Main::Scripts::Player* player = nullptr;
    Main::Scripts::SaveManager* saveManager = nullptr;
    Standing* standing = nullptr;
    // Rebuilt on every load; a reloaded place is found here again.
    std::vector<Place> built;
};

}  // namespace test
