/*
 * Builds the bank panel's widgets under the in-game screen and hands the ones that change to a
 * BankUI component on the card. AddPanelButton makes the two buttons, which share one layout and
 * differ in place, colour and caption. BankUI::OnCreate reads the button references once to
 * subscribe to the clicks, so they have to be filled in before it runs. The amounts written here
 * are placeholders until BankUI::UpdateTexts replaces them.
 */
#include "game/bank/BankPanelPrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/bank/BankUI.h"
#include "game/ui/UiLayout.h"
#include "game/ui/buttons/BetterButton.h"

namespace Main::Scripts {
namespace {

using namespace UiLayout;

constexpr glm::vec2 kPanelSize{1000.0f, 1020.0f};
// Two of these stand side by side with centres at x -235 and 235. Half a width is 220, so the gap
// between them is 30, and their outer edges at 455 stay inside the panel's half width of 500. A
// wider button or panel change needs those offsets worked out again.
constexpr glm::vec2 kButtonSize{440.0f, 270.0f};

// A button of the panel: a caption over the amount it would move.
engine::Button& AddPanelButton(engine::Transform& panel, const char* name, float x, glm::vec4 color,
                               const char* caption, engine::Text*& amount) {
    // The button's own label stays empty because the caption and the amount are separate texts
    // placed below.
    engine::Button& button = AddButton(panel, name,
                                       {.anchor = {0.5f, 0.0f},
                                        .pivot = {0.5f, 0.0f},
                                        .position = {x, 70.0f},
                                        .size = kButtonSize},
                                       color, "", 0.0f);
    // Measured from the button's bottom edge, the caption covers 150 to 240 and the amount 40 to
    // 150. They touch without overlapping in the height of 270, so making either taller needs a
    // new position for the other.
    AddText(button.transform(), "Caption",
            {.anchor = {0.5f, 1.0f},
             .pivot = {0.5f, 1.0f},
             .position = {0.0f, -30.0f},
             .size = {kButtonSize.x, 90.0f}},
            caption, 56.0f);
    // Handed back through the reference parameter, so that the caller can store it in the BankUI
    // field that updates it.
    amount = &AddText(button.transform(), "Amount",
                      {.anchor = {0.5f, 0.0f},
                       .pivot = {0.5f, 0.0f},
                       .position = {0.0f, 40.0f},
                       .size = {kButtonSize.x, 110.0f}},
                      "$0 ", 80.0f);
    return button;
}

}  // namespace

engine::Ref<BankUI> BuildBankPanel(engine::Transform& hud) {
    engine::Image& card = AddImage(hud, "BankUI",
                                   {.anchor = {0.5f, 0.0f},
                                    .pivot = {0.5f, 0.0f},
                                    .position = {0.0f, 150.0f},
                                    .size = kPanelSize},
                                   Colors::kCard);
    // Presses beside the buttons go on to the joystick, which walks the player out.
    card.raycastTarget = false;
    engine::Transform& panel = card.transform();
    // BankUI sits on the card itself, so showing or hiding the card also enables or disables the
    // component, and with it the listening for video results.
    auto& bankUI = card.sceneObject().AddComponent<BankUI>();

    AddText(panel, "Title",
            {.anchor = {0.5f, 1.0f},
             .pivot = {0.5f, 1.0f},
             .position = {0.0f, -40.0f},
             .size = {900.0f, 110.0f}},
            "BANK", 88.0f, Colors::kInk);

    // Groups the label and the amount under one object, so BankUI hides both with a single call.
    // Their heights of 70 and 160 fill the 230 exactly.
    engine::UiRect& balance = AddRect(panel, "TotalMoney",
                                      {.anchor = {0.5f, 1.0f},
                                       .pivot = {0.5f, 1.0f},
                                       .position = {0.0f, -170.0f},
                                       .size = {900.0f, 230.0f}});
    AddText(balance.transform(), "Label",
            {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = {900.0f, 70.0f}}, "BALANCE",
            46.0f, Colors::kMutedInk);
    bankUI.totalMoney =
        &AddText(balance.transform(), "Amount",
                 {.anchor = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f}, .size = {900.0f, 160.0f}}, "$0 ",
                 130.0f, Colors::kMoneyGreen);
    bankUI.totalMoneyGO = balance.sceneObject();

    bankUI.capacityText = &AddText(panel, "Capacity",
                                   {.anchor = {0.5f, 1.0f},
                                    .pivot = {0.5f, 1.0f},
                                    .position = {0.0f, -430.0f},
                                    .size = {900.0f, 80.0f}},
                                   "YOUR CAPACITY $0 MAX", 48.0f, Colors::kInk);

    // AddPanelButton fills a plain pointer, while the BankUI field is a Ref, hence the local
    // variable in between.
    engine::Text* gain = nullptr;
    bankUI.withdrawButton =
        AddPanelButton(panel, "WithdrawButton", -235.0f, Colors::kMoneyGreen, "WITHDRAW", gain);
    bankUI.gainMoneyText = gain;

    engine::Text* everything = nullptr;
    engine::Button& interest = AddPanelButton(panel, "InterestButton", 235.0f,
                                              Colors::kRewardOrange, "TAKE ALL", everything);
    bankUI.afterInvestMoneyText = everything;
    AddVideoBadge(interest.transform());
    // BankUI listens to this component for the video button, whereas it uses the plain button's
    // onClick for withdrawing.
    bankUI.interestButton = interest.sceneObject().AddComponent<BetterButton>();

    // Covers 110 to 310 above the panel's bottom, within the 70 to 340 the buttons take up. The
    // note and the buttons must therefore not be shown together; BankUI swaps them when the
    // balance is 0.
    engine::Text& empty =
        AddText(panel, "NoMoneyText",
                {.anchor = {0.5f, 0.0f},
                 .pivot = {0.5f, 0.0f},
                 .position = {0.0f, 110.0f},
                 .size = {900.0f, 200.0f}},
                "THE BANK IS EMPTY\nHELPERS BRING THEIR MONEY HERE", 52.0f, Colors::kMutedInk);
    empty.sceneObject().SetActive(false);
    bankUI.noMoneyText = empty.sceneObject();

    // Starts closed. BankTrigger takes an active card to mean that the panel is already open, so
    // leaving it active would make the first visit do nothing.
    card.sceneObject().SetActive(false);
    return bankUI;
}

}  // namespace Main::Scripts
