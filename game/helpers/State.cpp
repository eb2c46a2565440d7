/*
 * Supplies the default state routine, which finishes without doing work.
 */
#include "game/helpers/State.h"

namespace Main::Scripts {

engine::Routine State::Start() {
    co_return;
}

}  // namespace Main::Scripts
