/*
 * Builds the backdrop on the first request and keeps a reference that stops a second one.
 */
#include "game/services/CreateBannerUtil.h"

#include "engine/core/SceneObject.h"
#include "game/services/BannerCanvas.h"

namespace Main::Scripts {

void CreateBannerUtil::CreateBannerCanvas() {
    if (!bannerCanvas) {
        bannerCanvas = &BannerCanvas::Build(transform());
    }
}

}  // namespace Main::Scripts
