/*
 * Finds the gift boxes in the world and, once a reward screen is open, the points on it that can
 * be tapped. LookAtRewardScreen picks the claim and decline buttons of the current game by its
 * index, then adds the chests or the spin button if their pools are active. A control that cannot
 * be pressed yet is left empty, so an open screen may offer nothing to tap for a while.
 */
#include "game/autoplay/RewardsView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/autoplay/LevelView.h"
#include "game/rewards/GiftBoxTrigger.h"
#include "game/rewards/GiftBoxUIController.h"
#include "game/rewards/prize/ChestPrize.h"
#include "game/rewards/prize/ChestPrizePool.h"
#include "game/rewards/prize/SpinnerPrizePool.h"
#include "game/ui/InGameUI.h"
#include "game/ui/buttons/BetterButton.h"

namespace Main::Scripts::Autoplay {
namespace {

using GamePlay::GiftBox::GiftBoxTrigger;
using GamePlay::GiftBox::GiftBoxUI::GiftBoxUIController;

// A button a person would press: shown, pressable and grown to its size.
std::optional<glm::vec2> PressableAt(const engine::Button* button) {
    // The size limit keeps a button that is still growing from being tapped: at a scale of 0.5 it
    // gives no point.
    if (!button || !button->isActiveAndEnabled() || !button->interactable ||
        button->transform().localScale().x < 0.95f) {
        return std::nullopt;
    }
    return ScreenPointOf(button->transform());
}

void LookAtChests(const GiftBoxUIController& screen, LevelView::RewardScreen& seen) {
    const auto* pool = screen.chestPrizePool.get();
    if (!pool || !pool->sceneObject().activeInHierarchy()) {
        return;
    }
    for (const auto& chest : pool->chestPrizes) {
        const engine::Image* picture = chest ? chest->chestGameRenderTexture.get() : nullptr;
        // A picture that takes no raycasts would not receive the tap, so its chest is skipped even
        // while visible.
        if (picture && picture->raycastTarget && picture->sceneObject().activeInHierarchy()) {
            if (const auto at = ScreenPointOf(picture->transform())) {
                seen.chestsToTap.push_back(*at);
            }
        }
    }
}

}  // namespace

std::optional<glm::vec2> ScreenPointOf(const engine::Transform& widget) {
    const auto* canvas = widget.sceneObject().GetComponentInParent<engine::Canvas>();
    glm::vec2 screen{0.0f};
    if (canvas && canvas->rootCanvas().WorldToScreenPoint(widget.position(), screen)) {
        return screen;
    }
    return std::nullopt;
}

void LookAtGiftBoxes(engine::World& world, LevelView& view) {
    world.ForEachObjectOfType<GiftBoxTrigger>([&view](const GiftBoxTrigger& box) {
        // A box already triggered is left out though its object may still be active, so it is not
        // walked to again.
        if (box.triggers && box.triggers->activeInHierarchy() && !box.isTriggered()) {
            view.giftBoxes.push_back(box.transform().position());
        }
    });
}

void LookAtRewardScreen(const Tavo::Corrin::UI::InGame::InGameUI& hud, LevelView& view) {
    const GiftBoxUIController* screen = hud.giftBoxUIController.get();
    if (!screen || !screen->IsOpen()) {
        return;
    }
    // Created before any button is looked up: its presence alone says that the screen is open.
    LevelView::RewardScreen& seen = view.rewardScreen.emplace();
    // A negative index turns into a huge unsigned number here, so the bounds checks below reject
    // it as well as one past the end. The two button lists are checked separately because their
    // lengths may differ.
    const auto game = static_cast<size_t>(screen->CurrentGameIndex());
    if (game < screen->claimButtons.size() && screen->claimButtons[game]) {
        seen.claimAt = PressableAt(screen->claimButtons[game]->Btn());
    }
    if (game < screen->cancelButtons.size()) {
        seen.declineAt = PressableAt(screen->cancelButtons[game].get());
    }
    LookAtChests(*screen, seen);
    if (const auto* spinner = screen->spinnerPrizePool.get();
        spinner && spinner->sceneObject().activeInHierarchy()) {
        seen.spinAt = PressableAt(spinner->spinButton.get());
    }
}

}  // namespace Main::Scripts::Autoplay
