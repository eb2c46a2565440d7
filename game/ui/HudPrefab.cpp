/*
 * Assembles the in-game HUD as one object tree and links its components to each other. BuildHud
 * creates the canvas root, then the stretched "InGameUI" screen, and adds the joystick area,
 * readouts, counters, bank panel, helper prompt, full-screen panels and world map to it in turn.
 * Some child names are lookup keys: InGameUI::OnStart searches for them, so a name changed only
 * here leaves a handle empty there. The handles gathered on the way end up in HudParts for the
 * caller and in InGameUI and UIManager.
 */
#include "game/ui/HudPrefab.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/bank/BankPanelPrefab.h"
#include "game/bank/BankUI.h"
#include "game/helpers/HelperPromptPrefab.h"
#include "game/helpers/HelperPromptUI.h"
#include "game/levels/UIManager.h"
#include "game/petrol/PetrolUI.h"
#include "game/ui/BannerRoom.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/InGameUI.h"
#include "game/ui/UiLayout.h"
#include "game/ui/WorldMapPrefab.h"

namespace Main::Scripts {
namespace {

using namespace UiLayout;
using Tavo::Corrin::UI::UIManager;
using Tavo::Corrin::UI::Currency::CurrencyUI;
using Tavo::Corrin::UI::InGame::InGameUI;

// The top bar sits below the status bar and the camera notch of a tall phone.
constexpr float kTopMargin = 90.0f;
// Readouts use this with the sign of their side: +40 insets the left badge from the left edge, and
// -40 insets the right badge from the right edge.
constexpr float kSideMargin = 40.0f;
// Shared by both badges and by the "CurrencyUI" rectangle, which has to cover the money badge
// exactly.
constexpr glm::vec2 kReadoutSize{340.0f, 120.0f};
constexpr float kReadoutFont = 68.0f;

// Builds the press area first and the two circles inside it. The knob is a child of the ring, so
// it moves along when the ring is moved. Neither circle takes presses, which leaves them all to
// the stretched area that carries the joystick component.
engine::FloatingJoystick& AddJoystick(engine::Transform& hud) {
    engine::UiRect& area = AddStretched(hud, "Joystick");
    // A see-through picture: the area takes every press that no widget takes.
    area.sceneObject().AddComponent<engine::Image>().color = Colors::kClear;
    auto& joystick = area.sceneObject().AddComponent<engine::FloatingJoystick>();
    // Both circles are sized from the joystick's own radius, so the picture matches its settings.
    // A radius of 100 gives a ring 200 wide and a knob 90 wide.
    const float radius = joystick.backgroundRadius;
    engine::Image& ring =
        AddImage(area.transform(), "Background", {.size = glm::vec2(radius * 2.0f)},
                 {1.0f, 1.0f, 1.0f, 0.28f}, "circle");
    ring.raycastTarget = false;
    engine::Image& knob = AddImage(ring.transform(), "Handle", {.size = glm::vec2(radius * 0.9f)},
                                   {1.0f, 1.0f, 1.0f, 0.75f}, "circle");
    knob.raycastTarget = false;
    joystick.background = ring.rect();
    joystick.handle = knob.rect();
    return joystick;
}

// A dark rounded badge along the top with an icon on its left and a number beside it.
struct Readout {
    // Borrowed pointers to components on the badge's children. BuildHud reads them within the same
    // call to wire up the counters.
    engine::Image* icon = nullptr;
    engine::Text* text = nullptr;
};

// The anchor doubles as the pivot, so x and the top margin are measured from the badge's own
// corner to the same corner of the screen. With anchor {1, 1} and x = -40 the badge's right edge
// lies 40 units inside the screen's right edge.
Readout AddReadout(engine::Transform& hud, const char* name, glm::vec2 anchor, float x,
                   glm::vec4 iconColor, glm::vec2 iconSize, const char* startText) {
    engine::Image& badge = AddImage(
        hud, name,
        {.anchor = anchor, .pivot = anchor, .position = {x, -kTopMargin}, .size = kReadoutSize},
        Colors::kBadge);
    badge.raycastTarget = false;
    Readout readout;
    readout.icon =
        &AddImage(badge.transform(), "Icon",
                  {.anchor = {0.0f, 0.5f}, .position = {70.0f, 0.0f}, .size = iconSize}, iconColor);
    readout.icon->raycastTarget = false;
    // The text starts 130 units from the badge's left edge, clear of the icon, and is 340 - 150 =
    // 190 wide. It therefore ends at 320, which leaves 20 units free on the right.
    readout.text =
        &AddText(badge.transform(), "Text",
                 {.anchor = {0.0f, 0.5f},
                  .pivot = {0.0f, 0.5f},
                  .position = {130.0f, 0.0f},
                  .size = {kReadoutSize.x - 150.0f, kReadoutSize.y}},
                 startText, kReadoutFont, Colors::kWhite, engine::Text::Alignment::MiddleLeft);
    // A ten-digit balance would run under the level bar.
    readout.text->shrinkToFit = true;
    return readout;
}

// "LevelBar" is a name InGameUI::OnStart looks up. The caption is only a placeholder: the first
// text found under the bar is overwritten there with the current level number.
void AddLevelBar(engine::Transform& hud) {
    engine::Image& bar = AddImage(hud, "LevelBar",
                                  {.anchor = {0.5f, 1.0f},
                                   .pivot = {0.5f, 1.0f},
                                   .position = {0.0f, -kTopMargin},
                                   .size = {300.0f, 110.0f}},
                                  Colors::kCard);
    bar.raycastTarget = false;
    AddText(bar.transform(), "Text", {.size = {300.0f, 110.0f}}, "LEVEL 1", 56.0f, Colors::kInk);
}

// The clear image gives the event trigger a full-screen surface to be pressed on, and
// InGameUI::OnStart attaches the listener to it. The hint lets presses through, so a tap on the
// words counts like a tap beside them.
void AddTapToStart(engine::Transform& hud) {
    engine::UiRect& area = AddStretched(hud, "FullscreenTapToStart");
    area.sceneObject().AddComponent<engine::Image>().color = Colors::kClear;
    area.sceneObject().AddComponent<engine::EventTrigger>();
    engine::Image& hint =
        AddImage(area.transform(), "Hint", {.anchor = {0.5f, 0.28f}, .size = {720.0f, 160.0f}},
                 Colors::kBadge);
    hint.raycastTarget = false;
    AddText(hint.transform(), "Text", {.size = {720.0f, 160.0f}}, "TAP TO START", 84.0f);
}

// A dimmed full-screen panel with a card holding a title and one button.
void AddEndPanel(engine::Transform& hud, const char* name, const char* title, glm::vec4 titleColor,
                 const char* buttonName, const char* caption, glm::vec4 buttonColor) {
    // The panel is left active here; InGameUI::OnStart hides it after taking its handles. That
    // lookup takes the first button under the panel whatever its name, so a second button on the
    // card could be picked up instead.
    engine::UiRect& panel = AddStretched(hud, name);
    panel.sceneObject().AddComponent<engine::Image>().color = Colors::kDim;
    engine::Image& card =
        AddImage(panel.transform(), "Card", {.size = {900.0f, 640.0f}}, Colors::kCard);
    AddText(card.transform(), "Title",
            {.anchor = {0.5f, 1.0f},
             .pivot = {0.5f, 1.0f},
             .position = {0.0f, -80.0f},
             .size = {820.0f, 160.0f}},
            title, 96.0f, titleColor);
    AddButton(card.transform(), buttonName,
              {.anchor = {0.5f, 0.0f},
               .pivot = {0.5f, 0.0f},
               .position = {0.0f, 90.0f},
               .size = {560.0f, 180.0f}},
              buttonColor, caption, 76.0f);
}

}  // namespace

// Parents come before children and widgets before the components that refer to them, because each
// step uses references returned by an earlier one. InGameUI is therefore filled in near the end,
// and the manager's handles last.
HudParts BuildHud(engine::Transform* parent) {
    engine::World& world = engine::World::Current();
    HudParts parts;
    engine::SceneObject& root = world.CreateObject("UISystems", parent);
    // The canvas's rectangle exists before the children lay out against it.
    root.AddComponent<engine::UiRect>();
    root.AddComponent<engine::Canvas>();
    auto& manager = root.AddComponent<UIManager>();
    parts.root = root;
    parts.uiManager = manager;

    engine::UiRect& screen = AddStretched(root.transform(), "InGameUI");
    screen.sceneObject().AddComponent<BannerRoom>();
    engine::Transform& hud = screen.transform();
    parts.joystick = AddJoystick(hud);

    const Readout money = AddReadout(hud, "MoneyBar", {0.0f, 1.0f}, kSideMargin,
                                     Colors::kMoneyGreen, {84.0f, 52.0f}, "$0");
    AddLevelBar(hud);
    const Readout petrol = AddReadout(hud, "PetrolBar", {1.0f, 1.0f}, -kSideMargin,
                                      Colors::kPetrolRed, {56.0f, 72.0f}, "0");

    // The counter itself is an empty rectangle over the money readout: the spend notes drop
    // from there, and hiding it for a modal screen leaves the readout in view.
    engine::UiRect& counter = AddRect(hud, "CurrencyUI",
                                      {.anchor = {0.0f, 1.0f},
                                       .pivot = {0.0f, 1.0f},
                                       .position = {kSideMargin, -kTopMargin},
                                       .size = kReadoutSize});
    auto& currency = counter.sceneObject().AddComponent<CurrencyUI>();
    currency.moneyText = money.text;
    currency.target = counter.transform();
    parts.currencyUI = currency;

    // Like the money counter, this object has no picture of its own. InGameUI::CloseAllUI
    // deactivates it, while the "PetrolBar" badge is a separate child of the screen and stays
    // visible.
    engine::UiRect& petrolCounter = AddRect(hud, "PetrolUI", {.size = {1.0f, 1.0f}});
    auto& petrolUI = petrolCounter.sceneObject().AddComponent<PetrolUI>();
    petrolUI.fieldIconUI = petrol.icon->transform();
    petrolUI.fieldText = petrol.text;
    // Petrol icons rise from the middle of the screen, where the player stands.
    petrolUI.petrolIcon = petrolCounter.transform();
    parts.petrolUI = petrolUI;

    parts.bankUI = BuildBankPanel(hud);
    const engine::Ref<HelperPromptUI> helperPrompt = BuildHelperPrompt(hud);
    AddTapToStart(hud);
    AddEndPanel(hud, "FullscreenFail", "LEVEL FAILED", Colors::kPetrolRed, "RetryButton", "RETRY",
                Colors::kRewardOrange);
    AddEndPanel(hud, "FullscreenSuccess", "LEVEL COMPLETE!", Colors::kMoneyGreen, "ContinueButton",
                "CONTINUE", Colors::kMoneyGreen);

    // This has to sit on the object that directly holds the bar and the full-screen panels, since
    // its OnStart searches for them by name from its own transform.
    auto& inGameUI = screen.sceneObject().AddComponent<InGameUI>();
    inGameUI.floatingJoystick = parts.joystick;
    inGameUI.bankUI = parts.bankUI;
    inGameUI.helperPromptUI = helperPrompt;
    inGameUI.petrolUI = petrolUI;
    // The same icon that PetrolUI received as fieldIconUI, so both components point at one place
    // in the readout.
    inGameUI.petrolIcon = petrol.icon->transform();
    parts.inGameUI = inGameUI;
    BuildWorldMap(hud, inGameUI);

    // Other code reaches the HUD through the manager. InGameUI::CloseAllUI finds the money counter
    // only this way, and the flying money icons read their flight time from it.
    manager.InGameUI = inGameUI;
    manager.CurrencyUI = currency;
    return parts;
}

}  // namespace Main::Scripts
