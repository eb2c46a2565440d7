#include "game/ui/loading/IconSweepLook.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/ui/loading/SplashLoadingScreen.h"

namespace Main::Scripts {
namespace {

// The stretch of "_Progression" over which the band crosses the icon.
constexpr float kCrossingHalfWidth = 0.5f;

}  // namespace

void IconSweepLook::OnLateUpdate() {
    if (!material || !band) {
        return;
    }
    engine::UiRect* bandRect = band->rect();
    const engine::UiRect* icon = bandRect ? bandRect->parentRect() : nullptr;
    if (!bandRect || !icon) {
        return;
    }
    const float progression = material->GetFloat(SplashLoadingScreen::kProgression);
    const float off = std::abs(progression) / kCrossingHalfWidth;
    band->SetAlpha(off < 1.0f ? bandAlpha * (1.0f - off) : 0.0f);
    // The band's centre stops short of the edges by its own half width and a margin, so it
    // never leaves the icon's rounded outline.
    const float travel = icon->rect().width() - bandRect->rect().width() * 2.0f;
    bandRect->SetAnchoredPosition({progression * travel, 0.0f});
}

}  // namespace Main::Scripts
