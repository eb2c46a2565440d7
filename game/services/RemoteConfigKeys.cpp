#include "game/services/RemoteConfigKeys.h"

#include <array>
#include <cstdint>

namespace Main::Scripts {
namespace {

using VorellSDK::RemoteKey;

// Ranges keep a value the game can play with: a timer of at least a second and at most a
// day, a stack of at least one note, a speed the character can still be steered at.
constexpr double kDay = 24 * 60 * 60;
const std::array kKeys{
    RemoteKey{"rate_Us_Timer_Duration", int32_t{120}, 1, kDay},
    RemoteKey{"first_inter_timer_duration", int32_t{60}, 1, kDay},
    RemoteKey{"regular_inter_timer_duration", int32_t{120}, 1, kDay},
    RemoteKey{"hoverboard_time", int32_t{60}, 1, kDay},
    RemoteKey{"magnet_time", int32_t{60}, 1, kDay},
    RemoteKey{"gift_box_disappear_duration", 10.0f, 0.1, kDay},
    RemoteKey{"default_cap_amount", int32_t{60}, 1, 100000},
    RemoteKey{"increased_cap_amount", int32_t{60}, 1, 100000},
    RemoteKey{"player_speed", int32_t{4}, 1, 100},
    RemoteKey{"field_money_multiplier", 2.1f, 1.0, 100.0},
    RemoteKey{"default_money_value", int32_t{2}, 1, 1000000000},
    RemoteKey{"pause_game_on_ads", true},
};

}  // namespace

std::span<const VorellSDK::RemoteKey> RemoteConfigKeys() {
    return kKeys;
}

}  // namespace Main::Scripts
