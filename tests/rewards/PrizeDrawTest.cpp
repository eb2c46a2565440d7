/*
 * Samples the prize draws of the chest and spinner panels under fixed random seeds. One test opens
 * the HUD's panels many times for a given expansion count and compares the set of amounts seen
 * with the whole band. The other builds a pool without a HUD, spins it thousands of times and
 * compares how often the slots win. The seed is set before the draws, so a run can be repeated.
 * The expansion count is a static of the game, so a guard object sets it and puts it back.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/rewards/prize/ChestPrize.h"
#include "game/rewards/prize/ChestPrizePool.h"
#include "game/rewards/prize/MoneyPrizeValue.h"
#include "game/rewards/prize/SpinnerPrize.h"
#include "game/rewards/prize/SpinnerPrizePool.h"
#include "game/unlock/ExpandCounter.h"
#include "rewards/PrizeHud.h"
#include "ui/hud/HudScene.h"

namespace {

using Main::Scripts::ExpandCounter;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::ChestPrize;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::ChestPrizePool;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::SpinnerPrize;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::SpinnerPrizePool;

// The expansion count is the map's; every test leaves it as it found it.
class ExpandCount {
public:
    // The old value is saved in the initialiser list, before the body overwrites the static.
    explicit ExpandCount(int32_t count) : saved_(ExpandCounter::ExpandCount) {
        ExpandCounter::ExpandCount = count;
    }
    ~ExpandCount() { ExpandCounter::ExpandCount = saved_; }
    // A copy would write the saved count back a second time when it is destroyed.
    ExpandCount(const ExpandCount&) = delete;
    ExpandCount& operator=(const ExpandCount&) = delete;

private:
    int32_t saved_;
};

// Every amount the HUD's panel of one game showed over `shows` openings of it.
template <class Pool>
std::set<int32_t> AmountsShown(test::HudScene& scene, int shows) {
    Pool* pool = test::HudPart<Pool>();
    std::set<int32_t> amounts;
    if (!pool) {
        // ADD_FAILURE records the failure and goes on; the ASSERT macros return without a value,
        // which a function returning a set cannot do.
        ADD_FAILURE() << "no panel in the HUD";
        return amounts;
    }
    for (int i = 0; i < shows; ++i) {
        // The amounts are read right after this call, with no frame between, so opening the panel
        // must already have filled them in.
        pool->sceneObject().SetActive(true);
        if constexpr (std::is_same_v<Pool, ChestPrizePool>) {
            for (const auto& chest : pool->chestPrizes) {
                amounts.insert(chest->Money());
            }
            pool->ChestPrizePoolReset();
        } else {
            for (size_t slot = 0; slot < pool->prizeList.size(); ++slot) {
                // The picture slot is left out of the set, so its value is not held to the band.
                if (static_cast<int32_t>(slot) != SpinnerPrizePool::kPictureSlot) {
                    amounts.insert(pool->prizeList[slot]->PrizeValue());
                }
            }
            pool->SpinnerPrizePoolReset();
        }
        // Hiding the panel makes the next SetActive(true) a real change of state again.
        pool->sceneObject().SetActive(false);
        scene.Frames(1);
    }
    return amounts;
}

// Every multiple of 50 from min to max: each amount a band can give, and no other.
std::set<int32_t> Steps(int32_t min, int32_t max) {
    // Both ends are included: 50 to 200 gives 50, 100, 150 and 200, and 0 to 0 gives the single
    // amount 0.
    std::set<int32_t> steps;
    for (int32_t amount = min; amount <= max; amount += 50) {
        steps.insert(amount);
    }
    return steps;
}

TEST(PrizeDrawTest, EachGameDrawsEveryAmountOfItsBandAndNoOther) {
    struct Case {
        bool chest;
        int32_t expansions;
        int32_t min;
        int32_t max;
    };
    // The chest count of 3 and the spinner count of -1 have no band of their own, and zero is the
    // one amount expected there.
    const std::array<Case, 8> cases{{
        {true, 0, 50, 200},
        {true, 1, 500, 800},
        {true, 2, 800, 1500},
        {true, 3, 0, 0},
        {false, 0, 200, 600},
        {false, 1, 1500, 2250},
        {false, 2, 2250, 4500},
        {false, -1, 0, 0},
    }};
    test::HudScene scene;
    scene.Load();
    // Seeded once for all cases, so changing their order or the number of shows changes the draws
    // of the later ones.
    engine::Random::InitState(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.chest ? "chest" : "spinner") << " with "
                                        << c.expansions << " expansions");
        const ExpandCount count(c.expansions);
        const std::set<int32_t> shown = c.chest ? AmountsShown<ChestPrizePool>(scene, 60)
                                                : AmountsShown<SpinnerPrizePool>(scene, 80);
        // Whole sets are compared, so each amount must turn up at least once. The widest band,
        // 2250 to 4500, has 46 amounts; with too few shows one could be missed.
        EXPECT_EQ(shown, Steps(c.min, c.max));
    }
}

// A pool of six money slots and no wheel, spun directly.
struct BareSpinner {
    BareSpinner() {
        engine::SceneObject& root = world.CreateObject("Spinner");
        for (int i = 0; i < 6; ++i) {
            auto& slot = world.CreateObject("Slot", &root.transform()).AddComponent<SpinnerPrize>();
            // Slot i pays i + 1, so a prize tells which slot it came from.
            slot.SetPrize(i + 1);
            slots.push_back(&slot);
        }
        pool = &root.AddComponent<SpinnerPrizePool>();
        for (SpinnerPrize* slot : slots) {
            pool->prizeList.emplace_back(*slot);
        }
    }

    engine::World world;
    std::vector<SpinnerPrize*> slots;
    SpinnerPrizePool* pool = nullptr;
};

// With 12000 spins in six equal shares, the slot after the picture takes two shares, about 4000
// wins, and the other four about 2000 each.
TEST(PrizeDrawTest, ASpinNeverWinsThePictureSlotAndWinsTheSlotAfterItTwiceAsOften) {
    BareSpinner spinner;
    std::map<int32_t, int> wins;
    constexpr int kSpinsPerSeed = 3000;
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        engine::Random::InitState(seed);
        for (int i = 0; i < kSpinsPerSeed; ++i) {
            spinner.pool->SpinnerAction();
            const int32_t won = spinner.pool->RandomIndex();
            ++wins[won];
            // Slot 3 must pay 4, for example; at() throws if the index lies outside the six slots.
            ASSERT_EQ(spinner.pool->TotalPrize(),
                      spinner.slots.at(static_cast<size_t>(won))->PrizeValue());
        }
    }
    // count() is used because wins[...] would insert a missing key; for the same reason the size
    // is checked before the lookups below.
    EXPECT_EQ(wins.count(SpinnerPrizePool::kPictureSlot), 0u);
    EXPECT_EQ(wins.size(), 5u);
    const double ratio = static_cast<double>(wins[2]) / wins[0];
    EXPECT_NEAR(ratio, 2.0, 0.2);
    for (int32_t slot : {3, 4, 5}) {
        EXPECT_NEAR(static_cast<double>(wins[slot]) / wins[0], 1.0, 0.15) << "slot " << slot;
    }
}

}  // namespace
