/*
 * Keeps a message in the window by running its own small frame loop on a separate world. Each pass
 * begins a platform frame, steps the world, ends the frame and then looks for a press.
 */
#include "ErrorWindow.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "game/scenes/StartupErrorScreen.h"

namespace cashcrop {
namespace {

bool AnyPress() {
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0) {
        return true;
    }
    for (int key = 0; key < static_cast<int>(engine::Key::Count); ++key) {
        if (engine::Input::GetKeyDown(static_cast<engine::Key>(key))) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ShowErrorInWindow(engine::SdlPlatform& platform, std::string_view message,
                       const std::function<bool()>& timeUp) {
    // A world of its own: the game's may be half loaded.
    engine::World world;
    Main::Scripts::BuildStartupErrorScreen(world, message);
    // Both conditions are tested before drawing, so a quit already requested or a time already
    // over shows no frame.
    while (!platform.quitRequested() && !timeUp()) {
        platform.BeginFrame(world);
        world.Step(platform.FrameDeltaSeconds());
        platform.EndFrame(world);
        if (AnyPress()) {
            return;
        }
    }
}

}  // namespace cashcrop
