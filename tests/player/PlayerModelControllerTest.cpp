/*
 * Checks how skins are granted, stored and shown. The controller keeps the active and previous
 * skin indices in the preferences, so a test can plant values there, build a character and see
 * which skins it shows on start. SetNewSkin moves on to the next skin, hides the old one and
 * writes both indices. Each test starts from an empty in-memory store, which keeps the static
 * index readers from seeing another test's values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/player/PlayerModelController.h"

namespace {

using Main::Scripts::PlayerModelController;

class PlayerModelControllerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Prefs::OpenInMemory(); }

    // A character with three skins, all hidden until granted.
    PlayerModelController& MakeCharacter() {
        engine::SceneObject& root = world.CreateObject("Player");
        // The root stays off while the skins are added, so the controller first becomes active
        // with its list complete and can show the stored skin at that moment.
        root.SetActive(false);
        auto& models = root.AddComponent<PlayerModelController>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& skin = world.CreateObject("Skin", &root.transform());
            skin.SetActive(false);
            skins.push_back(&skin);
            models.skins.emplace_back(skin);
        }
        root.SetActive(true);
        return models;
    }
    // Reads each skin's own switch in the order the skins were made, so position i in the result
    // matches skin index i.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const engine::SceneObject* skin : skins) {
            shown.push_back(skin->activeSelf());
        }
        return shown;
    }

    engine::World world;
    std::vector<engine::SceneObject*> skins;
};

TEST_F(PlayerModelControllerTest, SkinsAreGrantedInOrderUntilNoneIsLeft) {
    PlayerModelController& models = MakeCharacter();
    // With nothing stored, the active index reads as -1, meaning no skin yet, while the previous
    // index reads as 0. The first grant therefore lands on skin 0.
    EXPECT_EQ(PlayerModelController::ActiveSkinIndex(), -1);
    EXPECT_EQ(PlayerModelController::PreviousActiveSkinIndex(), 0);
    EXPECT_TRUE(models.AnySkinLeft());
    const std::vector<std::vector<bool>> afterPrize{
        {true, false, false}, {false, true, false}, {false, false, true}};
    for (int prize = 0; prize < 3; ++prize) {
        models.SetNewSkin();
        EXPECT_EQ(PlayerModelController::ActiveSkinIndex(), prize);
        EXPECT_EQ(engine::Prefs::GetInt("ActiveSkinIndex"), prize);
        // After a grant the previous index equals the active one, so it names the skin to hide at
        // the next grant.
        EXPECT_EQ(engine::Prefs::GetInt("PreviousActiveSkinIndex"), prize);
        EXPECT_EQ(Shown(), afterPrize[static_cast<size_t>(prize)]) << prize;
    }
    EXPECT_FALSE(models.AnySkinLeft());
    // A grant with no skin left is harmless: the index stays at 2 and the last skin stays visible.
    models.SetNewSkin();
    EXPECT_EQ(PlayerModelController::ActiveSkinIndex(), 2);
    EXPECT_EQ(Shown(), afterPrize[2]);
}

TEST_F(PlayerModelControllerTest, TheStoredSkinIsShownWhenTheCharacterAppears) {
    engine::Prefs::SetInt("ActiveSkinIndex", 1);
    engine::Prefs::SetInt("PreviousActiveSkinIndex", 1);
    MakeCharacter();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(PlayerModelControllerTest, NoSkinGrantedShowsNone) {
    MakeCharacter();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(PlayerModelControllerTest, AStoredIndexPastTheSkinsShowsNothingAndKeepsTheKeys) {
    // Index 7 with three skins has nothing to show. It must neither fail nor light up another
    // skin, and the previous index still reads its default of 0.
    engine::Prefs::SetInt("ActiveSkinIndex", 7);
    MakeCharacter();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(PlayerModelController::PreviousActiveSkinIndex(), 0);
}

// A stored previous index comes from whatever scene showed a skin last, which may have had
// more skins than this one: only the hiding of a skin that is not here is skipped.
TEST_F(PlayerModelControllerTest, AStoredPreviousIndexOfAnyValueNeverStopsTheNextSkinShowing) {
    struct Case {
        const char* what;
        int32_t active;
        int32_t previous;
        std::vector<bool> atStart;
        std::vector<bool> afterPrize;
    };
    const std::vector<Case> cases{
        {"in range", 0, 0, {true, false, false}, {false, true, false}},
        {"beyond the skins", 0, 5, {true, false, false}, {false, true, false}},
        {"negative", 0, -2, {true, false, false}, {false, true, false}},
        {"beyond, nothing granted yet", -1, 5, {false, false, false}, {true, false, false}},
    };
    for (const Case& c : cases) {
        // Every case gets a new store and an empty skin list. Characters from earlier cases stay
        // in the world, but Shown looks just at the skins of the latest one.
        engine::Prefs::OpenInMemory();
        skins.clear();
        engine::Prefs::SetInt("ActiveSkinIndex", c.active);
        engine::Prefs::SetInt("PreviousActiveSkinIndex", c.previous);
        PlayerModelController& models = MakeCharacter();
        EXPECT_EQ(Shown(), c.atStart) << c.what;

        models.SetNewSkin();
        // The next skin is one past the active index: 0 leads to 1, and -1 leads to 0. The
        // previous index takes the same value, so an out-of-range 5 or -2 is gone from the store
        // after a single grant.
        const int32_t granted = c.active + 1;
        EXPECT_EQ(PlayerModelController::ActiveSkinIndex(), granted) << c.what;
        EXPECT_EQ(PlayerModelController::PreviousActiveSkinIndex(), granted) << c.what;
        EXPECT_EQ(Shown(), c.afterPrize) << c.what;
    }
}

}  // namespace
