/*
 * Checks the petrol count and the can that feeds it, from the stored number through spending to
 * dropping, landing and picking up. LoadWithPetrol builds a scene whose can is switched off;
 * DropCan switches it on, and frames must then pass before its pick-up area opens. Picking up
 * raises the count and the stored key at once but the text only later, so the tests look at them
 * separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/save/SaveManager.h"
#include "game/money/GroundID.h"
#include "game/petrol/PetrolAppearAnimation.h"
#include "game/petrol/PetrolManager.h"
#include "game/petrol/PetrolTrigger.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/unlock/ExpandController.h"
#include "game/unlock/Unlockable.h"
#include "money/MoneyScene.h"

namespace {

using Main::Scripts::ExpandController;
using Main::Scripts::GroundID;
using Main::Scripts::ParametricAnalyticsManager;
using Main::Scripts::PetrolAppearAnimation;
using Main::Scripts::PetrolManager;
using Main::Scripts::PetrolTrigger;
using Main::Scripts::PlayerPrefKeys;
using Main::Scripts::SaveManager;
using Main::Scripts::UnlockSystem::Unlockable;
using RequirementType = Unlockable::RequirementType;

// Not 0, so that a key written under id 0 by mistake would not pass for this field's.
constexpr int32_t kFieldId = 1;

// A level whose main expansion has had 2 petrol paid into it, with a petrol can on field 1.
class PetrolTest : public test::MoneyScene {
protected:
    void LoadWithPetrol(int32_t petrol) {
        // Has to be stored before the scene loads, because the manager takes its total from there
        // while loading.
        PlayerPrefKeys::SetPetrol(petrol);
        Load([this] {
            auto& save = world.CreateObject("SaveManager").AddComponent<SaveManager>();
            auto& area = world.CreateObject("Expansion");
            save.grounds.emplace_back(area.AddComponent<GroundID>());
            auto& unlockable = area.AddComponent<Unlockable>();
            // The last value is the 2 already paid in of the 5 asked; the report sent on a pick-up
            // adds it to the player's count.
            unlockable.requirements.push_back({RequirementType::Petrol, 5, false, 2});
            area.AddComponent<ExpandController>().unlockable = unlockable;
            manager = &world.CreateObject("PetrolManager").AddComponent<PetrolManager>();

            auto& can = world.CreateObject("PetrolCan");
            // Kept inactive while its components are added and linked, so the drop cannot begin
            // before DropCan.
            can.SetActive(false);
            appear = &can.AddComponent<PetrolAppearAnimation>();
            pickUp = &can.AddComponent<PetrolTrigger>();
            auto& pickUpArea = world.CreateObject("PickUpArea", &can.transform());
            // Off until the can lands, so that a can still in the air cannot be collected.
            pickUpArea.SetActive(false);
            auto& box = pickUpArea.AddComponent<engine::BoxCollider>();
            box.SetIsTrigger(true);
            pickUp->trigger = pickUpArea;
            // The animation and the trigger refer to each other, so both must exist before either
            // link is set.
            pickUp->petrolAppearAnimation = *appear;
            appear->_petrolTrigger = *pickUp;
        });
    }

    // The field opens: its can drops in at `position`.
    void DropCan(glm::vec3 position) {
        // The id, the key and the position are set before SetActive, since activation is what
        // starts the drop.
        appear->groundID = kFieldId;
        PlayerPrefKeys::SetPetrolAppeared(1, kFieldId);
        appear->transform().SetPosition(position);
        appear->sceneObject().SetActive(true);
    }

    // Takes the first parameter of each matching event, so such an event must have at least one;
    // std::get throws if its value is not an int32_t.
    [[nodiscard]] static std::vector<int32_t> TakenPetrolReports() {
        std::vector<int32_t> amounts;
        for (const auto& event : ParametricAnalyticsManager::RecordedEvents()) {
            if (event.name == "oil_collected") {
                amounts.push_back(std::get<int32_t>(event.parameters.front().second));
            }
        }
        return amounts;
    }

    // Filled in by the load callback and owned by the world, so they are null until LoadWithPetrol
    // has run.
    PetrolManager* manager = nullptr;
    PetrolAppearAnimation* appear = nullptr;
    PetrolTrigger* pickUp = nullptr;
};

TEST_F(PetrolTest, TheStoredCountIsLoadedAndShownAtOnce) {
    LoadWithPetrol(3);
    EXPECT_EQ(manager->totalPetrol, 3);
    // The test steps no frame of its own, so the text must have been written during loading.
    EXPECT_EQ(PetrolText(), "3");
}

TEST_F(PetrolTest, SpendingTakesOneUnitAtATimeUntilNoneIsLeft) {
    LoadWithPetrol(2);
    int spent = 0;
    auto subscription = manager->OnSpentPetrol.Subscribe([&spent] { ++spent; });
    struct Step {
        bool paid;
        int32_t left;
    };
    // The empty case comes twice: a refused spend returns false and leaves the total, the stored
    // key and the text at 0, however often it is tried.
    for (const Step& step : std::vector<Step>{{true, 1}, {true, 0}, {false, 0}, {false, 0}}) {
        EXPECT_EQ(manager->SpendPetrol(), step.paid);
        EXPECT_EQ(manager->totalPetrol, step.left);
        EXPECT_EQ(PlayerPrefKeys::GetPetrol(), step.left);
        EXPECT_EQ(PetrolText(), std::to_string(step.left));
    }
    EXPECT_EQ(spent, 2) << "one notification per unit actually taken";
}

TEST_F(PetrolTest, ACanOpensItsPickUpAreaOnlyOnceItHasLanded) {
    LoadWithPetrol(0);
    std::vector<engine::Transform*> landed;
    auto subscription =
        appear->OnJumped.Subscribe([&landed](engine::Transform& can) { landed.push_back(&can); });
    DropCan({5.0f, 0.5f, 5.0f});
    // Thirty frames are 0.5 s, past the wait but still within the rise. With the next fifty it
    // makes about 1.33 s, beyond the 1.2 s of the whole drop.
    Frames(30);
    EXPECT_FALSE(pickUp->trigger->activeSelf());
    EXPECT_TRUE(landed.empty());
    Frames(50);  // 0.4 s wait and 0.8 s rise
    EXPECT_TRUE(pickUp->trigger->activeSelf());
    EXPECT_EQ(landed, (std::vector<engine::Transform*>{&appear->transform()}));
    EXPECT_NEAR(appear->transform().position().y, 0.5f, 1e-3f);
    EXPECT_NEAR(appear->transform().localScale().y, 1.0f, 1e-3f);
}

TEST_F(PetrolTest, ACanLandingNextToThePlayerMovesOneUnitAway) {
    LoadWithPetrol(0);
    const glm::vec3 standing = player->transform().position();
    struct Case {
        float offsetX;
        float landedX;
    };
    // A can 0.5 to either side is pushed one unit further out on its own side, to 1.5 or -1.5,
    // while one at 2.0 is far enough away to stay.
    for (const Case& c : std::vector<Case>{{0.5f, 1.5f}, {-0.5f, -1.5f}, {2.0f, 2.0f}}) {
        // The can is still on from the case before. Unless it is switched off first, activating it
        // in DropCan would change nothing and start no new drop.
        appear->sceneObject().SetActive(false);
        DropCan(standing + glm::vec3(c.offsetX, 0.0f, 0.0f));
        Frames(80);
        EXPECT_NEAR(appear->transform().position().x - standing.x, c.landedX, 1e-4f)
            << "dropped " << c.offsetX << " from the player";
    }
}

TEST_F(PetrolTest, APickedUpCanCountsAtOnceAndShowsWhenItsIconLands) {
    LoadWithPetrol(4);
    int collected = 0;
    auto subscription = pickUp->OnCollectedPetrol.Subscribe([&collected] { ++collected; });
    DropCan({5.0f, 0.0f, 5.0f});
    Frames(80);
    pickUp->OnInteractEnter();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(manager->totalPetrol, 5);
    EXPECT_EQ(PlayerPrefKeys::GetPetrol(), 5);
    EXPECT_EQ(PlayerPrefKeys::GetPetrolAppeared(kFieldId), 0) << "it will not drop in again";
    EXPECT_FALSE(pickUp->trigger->activeSelf()) << "a can is picked up once";
    // The total is already 5 when the report goes out, so the amount is the 2 paid into the
    // expansion plus the 5 now held.
    EXPECT_EQ(TakenPetrolReports(), (std::vector<int32_t>{2 + 5}));
    EXPECT_EQ(PetrolText(), "4");

    // The icon is still on its way after 33 frames, about 0.55 s, when the can has already gone;
    // by frame 93 it has landed.
    Frames(33);
    EXPECT_FALSE(appear->sceneObject().activeSelf()) << "shrunk away";
    EXPECT_EQ(PetrolText(), "4") << "the counter waits for the icon";
    Frames(60);
    EXPECT_EQ(PetrolText(), "5");
}

TEST_F(PetrolTest, WalkingIntoACanCollectsItOnceEvenWhenSteppingBackIn) {
    LoadWithPetrol(0);
    DropCan({6.0f, 0.0f, -20.0f});
    Frames(80);
    engine::Transform& body = player->transform();
    const glm::vec3 away = body.position();
    // Only x and z move onto the can; the player's own height is kept.
    body.SetPosition({6.0f, away.y, -20.0f});
    Frames(3);
    EXPECT_EQ(manager->totalPetrol, 1);
    body.SetPosition(away);
    Frames(3);
    // Just six frames after the first entry, so the can has not finished shrinking and is still
    // there to be walked into.
    body.SetPosition({6.0f, away.y, -20.0f});
    Frames(3);
    EXPECT_EQ(manager->totalPetrol, 1) << "the shrinking can pays no second unit";
}

}  // namespace
