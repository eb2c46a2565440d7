/*
 * Runs an action after a wait inside a routine, and requests a pause by raising an application
 * flag.
 */
#include "game/framework/utils/Helper.h"

#include "engine/core/Application.h"

namespace Tavo::Corrin {

engine::Routine Helper::InvokeAction(std::function<void()> action, float delay) {
    co_await engine::WaitSeconds(delay);
    action();
    co_await engine::NextFrame();
}

void Helper::Pause() {
    engine::Application::pauseRequested = true;
}

}  // namespace Tavo::Corrin
