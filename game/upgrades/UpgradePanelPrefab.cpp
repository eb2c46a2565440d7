/*
 * Builds the upgrade panel in code under the given HUD transform: a stretched root, one popup
 * card, and four buttons on it in two columns, paid with money in the upper row and with a video
 * in the lower. AddFace makes the part the four share, then AddMoneyButton or AddVideoBadge adds
 * what differs. The manager goes on the root last and is returned to the caller.
 */
#include "game/upgrades/UpgradePanelPrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/ui/UiLayout.h"
#include "game/upgrades/ButtonRaycastHelper.h"
#include "game/upgrades/CapacityController.h"
#include "game/upgrades/HarvestSpeedController.h"
#include "game/upgrades/RewardCapacityController.h"
#include "game/upgrades/RewardHarvestSpeedController.h"
#include "game/upgrades/UpgradeButtonManager.h"

namespace Main::Scripts::UpgradeButton {
namespace {

using namespace UiLayout;

// The sizes and positions fit together, so change them as a set. Columns at -235 and 235 with
// faces 440 wide leave a gap of 30 between them and 45 to each card edge. The video row ends at 80
// + 300 = 380, 60 below the money row, which ends at 740, just under the title.
constexpr glm::vec2 kCardSize{1000.0f, 900.0f};
constexpr glm::vec2 kButtonSize{440.0f, 300.0f};
constexpr float kColumnX = 235.0f;
constexpr float kMoneyRowY = 440.0f;
constexpr float kVideoRowY = 80.0f;
constexpr glm::vec4 kSpeedBlue{0.22f, 0.55f, 0.95f, 1.0f};
constexpr glm::vec4 kVeil{0.55f, 0.55f, 0.58f, 0.7f};

// A button face with its tap receiver and caption; the button component goes on it too.
template <class Button>
Button& AddFace(engine::Transform& card, const char* name, glm::vec2 position, glm::vec4 color,
                const char* caption) {
    engine::Image& face = AddImage(
        card, name,
        {.anchor = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f}, .position = position, .size = kButtonSize},
        color);
    AddText(face.transform(), "Caption",
            {.anchor = {0.5f, 1.0f},
             .pivot = {0.5f, 1.0f},
             .position = {0.0f, -20.0f},
             .size = {kButtonSize.x, 80.0f}},
            caption, 54.0f);
    // The tap receiver and the button share the face's object, and the button is given its
    // receiver here.
    auto& helper = face.sceneObject().AddComponent<ButtonRaycastHelper>();
    auto& button = face.sceneObject().AddComponent<Button>();
    button._buttonRaycastHelper = helper;
    return button;
}

// Fills the level, price and veil fields of the button. The texts set here are placeholders until
// the button's Setting runs.
void AddMoneyButton(ButtonBase& button) {
    engine::Transform& face = button.transform();
    button._levelText =
        AddText(face, "Level",
                {.anchor = {0.5f, 0.5f}, .position = {0.0f, 10.0f}, .size = {kButtonSize.x, 70.0f}},
                "LVL 1 > 2", 48.0f);
    button._moneyText = AddText(face, "Price",
                                {.anchor = {0.5f, 0.0f},
                                 .pivot = {0.5f, 0.0f},
                                 .position = {0.0f, 20.0f},
                                 .size = {kButtonSize.x, 90.0f}},
                                "$0 ", 72.0f);
    // The veil that greys out a price the carried money cannot pay.
    engine::Image& veil = AddImage(face, "OutPlay", {.size = kButtonSize}, kVeil);
    // The veil covers the whole face, so if it took raycasts it would catch presses meant for the
    // button below.
    veil.raycastTarget = false;
    button._outPlay = veil.sceneObject();
}

// The texts here are fixed and no button field points to them, so a bare transform is enough.
void AddVideoBadge(engine::Transform& face) {
    AddText(face, "Gain", {.anchor = {0.5f, 0.5f}, .size = {kButtonSize.x, 70.0f}}, "+1 LEVEL",
            48.0f);
    engine::Image& badge = AddImage(face, "VideoBadge",
                                    {.anchor = {0.5f, 0.0f},
                                     .pivot = {0.5f, 0.0f},
                                     .position = {0.0f, 30.0f},
                                     .size = {200.0f, 80.0f}},
                                    Colors::kInk);
    badge.raycastTarget = false;
    AddText(badge.transform(), "Text", {.size = {200.0f, 80.0f}}, "FREE AD", 40.0f);
}

}  // namespace

engine::Ref<UpgradeButtonManager> BuildUpgradePanel(engine::Transform& hud) {
    engine::UiRect& panel = AddStretched(hud, "UpgradeUI");
    engine::Image& card = AddImage(panel.transform(), "Popup",
                                   {.anchor = {0.5f, 0.0f},
                                    .pivot = {0.5f, 0.0f},
                                    .position = {0.0f, 150.0f},
                                    .size = kCardSize},
                                   Colors::kCard);
    // Presses beside the buttons go on to the joystick, which walks the player off the pad.
    card.raycastTarget = false;
    // The card starts at scale 0, so the panel is invisible until the player station scales it up
    // to 1.
    card.transform().SetLocalScale(glm::vec3(0.0f));
    engine::Transform& popup = card.transform();
    AddText(popup, "Title",
            {.anchor = {0.5f, 1.0f},
             .pivot = {0.5f, 1.0f},
             .position = {0.0f, -30.0f},
             .size = {900.0f, 100.0f}},
            "UPGRADES", 84.0f, Colors::kInk);

    AddMoneyButton(AddFace<CapacityController>(popup, "CapacityButton", {-kColumnX, kMoneyRowY},
                                               Colors::kMoneyGreen, "CAPACITY"));
    AddMoneyButton(AddFace<HarvestSpeedController>(popup, "HarvestSpeedButton",
                                                   {kColumnX, kMoneyRowY}, kSpeedBlue, "SPEED"));
    AddVideoBadge(AddFace<RewardCapacityController>(popup, "RewardCapacityButton",
                                                    {-kColumnX, kVideoRowY}, Colors::kRewardOrange,
                                                    "CAPACITY")
                      .transform());
    AddVideoBadge(AddFace<RewardHarvestSpeedController>(popup, "RewardHarvestSpeedButton",
                                                        {kColumnX, kVideoRowY},
                                                        Colors::kRewardOrange, "SPEED")
                      .transform());
    // Added after the buttons because the manager collects them in its OnCreate. The card must
    // stay the root's first child, since that is the one the station scales.
    return panel.sceneObject().AddComponent<UpgradeButtonManager>();
}

}  // namespace Main::Scripts::UpgradeButton
