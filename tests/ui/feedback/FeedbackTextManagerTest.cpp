/*
 * Checks how FeedbackTextManager puts a floating text into the world: reached through Instance(),
 * it places a copy of its template above the player and shows the money or the capacity wording.
 * The fixture builds the manager, and the tests add a player where they need one. Results are read
 * by searching the world for a FeedbackText, so a test keeps to one text at a time.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/prefs/Prefs.h"
#include "game/player/Player.h"
#include "game/ui/effects/FeedbackText.h"
#include "game/ui/effects/FeedbackTextManager.h"
#include "game/ui/effects/FeedbackTextPrefab.h"

namespace {

using Main::Scripts::FeedbackText;
using Main::Scripts::FeedbackTextManager;

// A manager with the game's floating text; the player may arrive after it.
class FeedbackTextManagerTest : public ::testing::Test {
protected:
    FeedbackTextManagerTest() {
        // Opened before any object is built. The destructor closes it while the world still
        // exists, since members are destroyed after the destructor's body.
        engine::Prefs::OpenInMemory();
        // Building from a prefab sets the template during construction, so the manager can be used
        // before any frame has run.
        world.Instantiate(engine::Prefab{"Feedback", [](engine::SceneObject& root) {
                                             root.AddComponent<FeedbackTextManager>().feedbackText =
                                                 Main::Scripts::FeedbackTextTemplate();
                                         }});
    }
    ~FeedbackTextManagerTest() override { engine::Prefs::Close(); }

    Main::Scripts::Player& AddPlayer(glm::vec3 at) {
        auto& object = world.CreateObject("Player");
        object.transform().SetPosition(at);
        return object.AddComponent<Main::Scripts::Player>();
    }
    [[nodiscard]] FeedbackText* Floating() const { return world.FindObjectOfType<FeedbackText>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(1.0f / 60.0f);
        }
    }

    engine::World world;
};

TEST_F(FeedbackTextManagerTest, WithoutAPlayerNothingFloats) {
    FeedbackTextManager::Instance()->CreateFeedbackText(true, 10);
    EXPECT_EQ(Floating(), nullptr);
}

TEST_F(FeedbackTextManagerTest, MoneyForTheBankFloatsAboveThePlayerAsAFormattedAmount) {
    const auto& player = AddPlayer({3, 0, -2});
    FeedbackTextManager::Instance()->CreateFeedbackText(true, 1500);
    FeedbackText* text = Floating();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->innerMoneyText->text, "$1.5K TO BANK");
    EXPECT_TRUE(text->innerMoneyText->sceneObject().activeSelf());
    EXPECT_FALSE(text->innerCapacityText->sceneObject().activeSelf());
    // A player at {3, 0, -2} puts the text at {3, 4.5, -2}. Exact equality holds because no frame
    // has run and the text has not begun to rise.
    EXPECT_EQ(text->transform().position(), player.transform().position() + glm::vec3(0, 4.5f, 0));
}

TEST_F(FeedbackTextManagerTest, TheBonusCashAndCapacityTextsUseTheirOwnWords) {
    AddPlayer({0, 0, 0});
    FeedbackTextManager::Instance()->CreateBonusCashText();
    ASSERT_NE(Floating(), nullptr);
    EXPECT_EQ(Floating()->innerMoneyText->text, "TAKE YOUR MONEY");
    // Five seconds of frames, enough for the text to fade out and go; otherwise the search below
    // could find the old one.
    Frames(300);
    EXPECT_EQ(Floating(), nullptr) << "gone once faded";

    // false picks the capacity text, and the amount of 7 is not checked.
    FeedbackTextManager::Instance()->CreateFeedbackText(false, 7);
    ASSERT_NE(Floating(), nullptr);
    EXPECT_TRUE(Floating()->innerCapacityText->sceneObject().activeSelf());
    EXPECT_FALSE(Floating()->innerMoneyText->sceneObject().activeSelf());
}

}  // namespace
