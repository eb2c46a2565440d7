/*
 * Checks the HUD as it is built for a level: how its parts refer to each other, where they lie on
 * the screen and which of them takes a tap. Each test starts from a freshly loaded HudScene and
 * opens panels through the in-game screen. The layout checks compare screen rectangles through the
 * helpers below, and the tap check asks the event system what lies topmost at a point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/bank/Bank.h"
#include "game/bank/BankUI.h"
#include "game/petrol/PetrolUI.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/InGameUI.h"
#include "game/ui/buttons/BetterButton.h"
#include "ui/hud/HudScene.h"

namespace {

// Gives a default rectangle for an object that has no UiRect.
[[nodiscard]] engine::Rect ScreenRectOf(const engine::SceneObject& object) {
    const auto* rect = object.GetComponent<engine::UiRect>();
    return rect ? rect->ScreenRect() : engine::Rect{};
}

// Allows half a unit beyond each edge, so that rounding in the layout does not count as leaving
// the screen.
[[nodiscard]] bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
           inner.max().x <= outer.max().x + 0.5f && inner.max().y <= outer.max().y + 0.5f;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one that
// ends at x 100 and one that starts there are apart.
[[nodiscard]] bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

class HudPrefabTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Load(); }
    test::HudScene scene;
};

TEST_F(HudPrefabTest, TheManagerHoldsTheScreenWhichHoldsItsWidgets) {
    const Main::Scripts::HudParts& hud = scene.hud;
    // The handles are compared by address, so each must refer to the very object that was built
    // and not to a second one of its kind.
    EXPECT_EQ(hud.uiManager->InGameUI.get(), hud.inGameUI.get());
    EXPECT_EQ(hud.uiManager->CurrencyUI.get(), hud.currencyUI.get());
    EXPECT_EQ(hud.inGameUI->floatingJoystick.get(), hud.joystick.get());
    EXPECT_EQ(hud.inGameUI->bankUI.get(), hud.bankUI.get());
    EXPECT_EQ(hud.inGameUI->petrolUI.get(), hud.petrolUI.get());
    EXPECT_EQ(hud.inGameUI->petrolIcon.get(), hud.petrolUI->fieldIconUI.get());
    // The preferences store is new and holds no money, so the counter reads zero.
    EXPECT_EQ(hud.currencyUI->moneyText->text, "$0");
}

TEST_F(HudPrefabTest, EveryWidgetLiesOnTheScreenAndTheTopBarReadoutsDoNotOverlap) {
    // The same 1125 by 2436 that HudScene gives the input system as its screen size.
    const engine::Rect screen{{0.0f, 0.0f}, {1125.0f, 2436.0f}};
    Tavo::Corrin::UI::InGame::InGameUI& hud = scene.inGameUI();
    // Every screen in turn, so that hidden panels are measured too.
    hud.OpenBankUI();
    hud.OpenFailPanel();
    hud.OpenSuccessPanel();
    for (const engine::Graphic* graphic :
         scene.hud.root->GetComponentsInChildren<engine::Graphic>()) {
        EXPECT_TRUE(Inside(ScreenRectOf(graphic->sceneObject()), screen))
            << graphic->sceneObject().name();
    }
    const std::vector<std::string> bar = {"MoneyBar", "LevelBar", "PetrolBar"};
    for (size_t i = 0; i < bar.size(); ++i) {
        // Starting at i + 1 compares each pair once and no bar with itself: three bars make three
        // pairs.
        for (size_t j = i + 1; j < bar.size(); ++j) {
            EXPECT_FALSE(Overlap(ScreenRectOf(hud.transform().Find(bar[i])->sceneObject()),
                                 ScreenRectOf(hud.transform().Find(bar[j])->sceneObject())))
                << bar[i] << " and " << bar[j];
        }
    }
}

TEST_F(HudPrefabTest, ThePanelsButtonsTakeTheirTapsAndTheRestOfThePanelLetsTheJoystickHaveIt) {
    // Starting the level hides the tap-to-start area, which would otherwise still be active over
    // the HUD.
    scene.inGameUI().TapToStart();
    // With money in the bank, so that the panel offers its buttons.
    Main::Scripts::Bank::moneyCount = 100;
    scene.inGameUI().OpenBankUI();
    auto& events = scene.world.System<engine::EventSystem>();
    Main::Scripts::BankUI& panel = scene.bankUI();
    // Takes the topmost widget at a point, so a button that lies beneath something else would give
    // the wrong name.
    const auto hit = [&events](glm::vec2 at) { return events.RaycastTopmost(at); };
    EXPECT_EQ(hit(test::HudScene::CentreOf(*panel.withdrawButton))->sceneObject().name(),
              "WithdrawButton");
    EXPECT_EQ(hit(test::HudScene::CentreOf(*panel.interestButton))->sceneObject().name(),
              "InterestButton");
    // The money text must let the ray through to the joystick, so that a touch on this part of the
    // panel can still start a walk.
    EXPECT_EQ(hit(test::HudScene::CentreOf(*panel.totalMoney))->sceneObject().name(), "Joystick");
}

}  // namespace
