/*
 * Builds the hiring panel under the HUD: a card with two texts and two buttons, the buttons being
 * handed to the HelperPromptUI component on the card. The children are anchored to the card's top
 * or bottom edge, so they move along with it. The panel is hidden once it is complete, and the
 * caller gets the reference through which to reach it.
 */
#include "game/helpers/HelperPromptPrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/helpers/HelperPromptUI.h"
#include "game/ui/UiLayout.h"
#include "game/ui/buttons/BetterButton.h"

namespace Main::Scripts {

using namespace UiLayout;

namespace {

// The sizes and the positions below depend on each other. Measured from the card's bottom, the
// cancel button covers 40 to 150 and the claim button 180 to 400, which leaves 30 between them.
constexpr glm::vec2 kPanelSize{1000.0f, 760.0f};
constexpr glm::vec2 kClaimSize{620.0f, 220.0f};
constexpr glm::vec2 kCancelSize{420.0f, 110.0f};

}  // namespace

engine::Ref<HelperPromptUI> BuildHelperPrompt(engine::Transform& hud) {
    // Anchor and pivot are both the bottom centre, so the card's lower edge sits 150 above the
    // HUD's and its upper edge at 150 + 760 = 910.
    engine::Image& card = AddImage(hud, "HelperPromptUI",
                                   {.anchor = {0.5f, 0.0f},
                                    .pivot = {0.5f, 0.0f},
                                    .position = {0.0f, 150.0f},
                                    .size = kPanelSize},
                                   Colors::kCard);
    engine::Transform& panel = card.transform();
    auto& prompt = card.sceneObject().AddComponent<HelperPromptUI>();

    AddText(panel, "Title",
            {.anchor = {0.5f, 1.0f},
             .pivot = {0.5f, 1.0f},
             .position = {0.0f, -40.0f},
             .size = {900.0f, 110.0f}},
            "HIRE A HELPER", 88.0f, Colors::kInk);
    // Runs from 170 to 320 below the card's top, starting 20 under the title, which ends at 150.
    AddText(panel, "Offer",
            {.anchor = {0.5f, 1.0f},
             .pivot = {0.5f, 1.0f},
             .position = {0.0f, -170.0f},
             .size = {900.0f, 150.0f}},
            "HARVESTS THIS FIELD\nAND BANKS THE MONEY FOR YOU", 50.0f, Colors::kMutedInk);

    engine::Button& claim = AddButton(panel, "ClaimButton",
                                      {.anchor = {0.5f, 0.0f},
                                       .pivot = {0.5f, 0.5f},
                                       .position = {0.0f, 290.0f},
                                       .size = kClaimSize},
                                      Colors::kRewardOrange, "HIRE", 96.0f);
    AddVideoBadge(claim.transform());
    prompt.claimButton = claim.sceneObject().AddComponent<BetterButton>();

    prompt.cancelButton = AddButton(panel, "CancelButton",
                                    {.anchor = {0.5f, 0.0f},
                                     .pivot = {0.5f, 0.5f},
                                     .position = {0.0f, 95.0f},
                                     .size = kCancelSize},
                                    Colors::kMutedInk, "NO, THANKS", 54.0f);

    card.sceneObject().SetActive(false);
    return prompt;
}

}  // namespace Main::Scripts
