#include "game/framework/utils/Helper.h"

namespace Tavo::Corrin {

engine::Routine Helper::InvokeAction(std::function<void()> action, float delay) {
    co_await engine::WaitSeconds(delay);
    action();
    co_await engine::NextFrame();
}

}  // namespace Tavo::Corrin
