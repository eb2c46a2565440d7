/*
 * Builds the ad canvas once, then copies the ad manager's state onto it at each update. The
 * overlay keeps no ad state of its own: it polls the manager for the banner, the full-screen ad
 * and the seconds left. Control flows back through the close button alone, which asks the manager
 * to end the ad. Build assigns the references that OnStart and OnUpdate dereference, so a bare
 * component without them would not work.
 */
#include "game/services/publisher/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/services/publisher/PXAdvertisementManager.h"
#include "game/ui/UiLayout.h"

namespace PexlyGames::Advertisements {
namespace {

namespace Layout = Main::Scripts::UiLayout;

// Over every screen of the game, the banner backdrop included.
constexpr int kSortingOrder = 5000;
constexpr glm::vec4 kAdScreen{0.05f, 0.06f, 0.1f, 0.94f};
constexpr glm::vec4 kBannerAd{0.16f, 0.36f, 0.62f, 1.0f};
// Inside the 250-unit backdrop strip, as a phone's banner sits inside its safe area.
constexpr glm::vec2 kBannerSize{1000.0f, 200.0f};

engine::SceneObject& AddBanner(engine::Transform& root, const std::string& networkName) {
    engine::Image& banner = Layout::AddImage(
        root, "Banner",
        {.anchor = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f}, .position = {0, 25}, .size = kBannerSize},
        kBannerAd);
    // The network's name is joined into the label here, once; settings applied later do not change
    // the text.
    Layout::AddText(banner.transform(), "Text", {.size = kBannerSize}, "Ad  " + networkName, 64.0f);
    banner.sceneObject().SetActive(false);
    return banner.sceneObject();
}

}  // namespace

AdOverlay& AdOverlay::Build(engine::World& world) {
    engine::SceneObject& root = world.CreateObject("AdOverlay");
    root.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
    AdOverlay& overlay = root.AddComponent<AdOverlay>();

    engine::SceneObject& screen = Layout::AddStretched(root.transform(), "Screen").sceneObject();
    Layout::AddImage(screen.transform(), "Backdrop", {.anchor = {0.5f, 0.5f}, .size = {3000, 3000}},
                     kAdScreen, "");
    overlay.title = &Layout::AddText(screen.transform(), "Title",
                                     {.position = {0, 200}, .size = {1000, 120}}, "", 72.0f);
    overlay.countdown = &Layout::AddText(screen.transform(), "Countdown",
                                         {.position = {0, 0}, .size = {400, 200}}, "", 140.0f);
    overlay.closeButton = &Layout::AddButton(
        screen.transform(), "CloseButton",
        {.anchor = {1, 1}, .pivot = {1, 1}, .position = {-60, -160}, .size = {160, 160}},
        Layout::Colors::kBadge, "X", 80.0f);
    overlay.screen = &screen;
    // The title, countdown and button are children of the screen, so one switch shows or hides
    // them together. The component sits on the root instead, apart from the object it has to
    // switch back on.
    screen.SetActive(false);
    // Reads the manager's settings now, so they must be in place before the overlay is built.
    overlay.banner =
        &AddBanner(root.transform(), PXAdvertisementManager::Instance().settings().networkName);
    world.KeepAcrossScenes(root);
    return overlay;
}

void AdOverlay::OnStart() {
    closeClicked_ = closeButton->onClick.Subscribe(
        [] { PXAdvertisementManager::Instance().CloseFullscreen(); });
}

void AdOverlay::OnUpdate() {
    const PXAdvertisementManager& ads = PXAdvertisementManager::Instance();
    // Comparing first means SetActive is called only when the state changes, not at each update.
    if (banner->activeSelf() != ads.isBannerShowing()) {
        banner->SetActive(ads.isBannerShowing());
    }
    const bool showing = ads.showing() != PXAdvertisementManager::Showing::Nothing;
    if (screen->activeSelf() != showing) {
        screen->SetActive(showing);
    }
    // The texts keep their last values while hidden; they are rewritten below in the same update
    // that shows the screen.
    if (!showing) {
        return;
    }
    title->text = ads.showing() == PXAdvertisementManager::Showing::RewardedVideo ? "Rewarded video"
                                                                                  : "Advertisement";
    // Rounds up, so 4.2 seconds left reads 5 and 0.3 reads 1: the number does not reach 0 while
    // time remains.
    countdown->text = std::to_string(static_cast<int>(std::ceil(ads.secondsLeft())));
}

}  // namespace PexlyGames::Advertisements
