/*
 * Assembles the bonus cash button under the HUD and wires its three components together. The
 * caption, video badge and waiting spinner are children of the button, and both the spinner's
 * SpinnerBtn and the offer's BonusCashUI refer to the one BetterButton on it. The caller gets back
 * the offer and the spinner's object.
 */
#include "game/rewards/bonus/BonusCashPrefabs.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/rewards/bonus/BonusCashUI.h"
#include "game/rewards/spinner/SpinnerBtn.h"
#include "game/ui/UiLayout.h"
#include "game/ui/buttons/BetterButton.h"

namespace Main::Scripts::UI {
using namespace UiLayout;

BonusCashOffer BuildBonusCashOffer(engine::Transform& hud) {
    engine::Button& button = AddButton(hud, "BonusCashUI",
                                       {.anchor = {0.0f, 0.62f},
                                        .pivot = {0.0f, 0.5f},
                                        .position = {30.0f, 0.0f},
                                        .size = {250.0f, 200.0f}},
                                       Colors::kMoneyGreen, "", 0.0f);
    // The button's own label stays empty and this caption takes its place: it fills 20 to 110
    // units above the bottom edge of the 200 high button, which leaves the top for the badge.
    AddText(button.transform(), "Caption",
            {.anchor = {0.5f, 0.0f},
             .pivot = {0.5f, 0.0f},
             .position = {0.0f, 20.0f},
             .size = {240.0f, 90.0f}},
            "BONUS\nCASH", 44.0f);
    engine::Image& icon =
        AddImage(button.transform(), "AdsIcon",
                 {.anchor = {0.5f, 1.0f}, .position = {0.0f, -55.0f}, .size = {110.0f, 76.0f}},
                 Colors::kInk);
    icon.raycastTarget = false;
    AddText(icon.transform(), "Text", {.size = {110.0f, 76.0f}}, "AD", 44.0f);
    // The waiting spinner: a turning third of a disc over the badge.
    engine::Image& spinner =
        AddImage(button.transform(), "Spinner",
                 {.anchor = {0.5f, 1.0f}, .position = {0.0f, -55.0f}, .size = {90.0f, 90.0f}},
                 Colors::kWhite, "circle");
    spinner.raycastTarget = false;
    spinner.type = engine::Image::Type::Filled;
    spinner.fillMethod = engine::Image::FillMethod::Radial360;
    spinner.SetFillAmount(0.3f);

    // Added before the spinner's and the offer's components, since both are handed a reference to
    // it below.
    auto& better = button.sceneObject().AddComponent<BetterButton>();
    auto& wait = spinner.sceneObject().AddComponent<SpinnerBtn>();
    wait.isButton = true;
    wait.targetBtn = better;
    wait.adsIcon = icon.sceneObject();

    auto& offer = button.sceneObject().AddComponent<BonusCashUI>();
    offer.bonusCashButton = better;
    return {.offer = offer, .spinner = spinner.sceneObject()};
}

}  // namespace Main::Scripts::UI
