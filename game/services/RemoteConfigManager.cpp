/*
 * Copies remote settings into static fields of the game's classes. A load, either announced by the
 * publisher's core or asked for directly, leads to one pass over the key list; each key is read in
 * the type of its default and handed to the writer that the target table names for it. Listeners
 * are told when the pass is over. Apart from that, the code turns comma-separated price texts into
 * lists of numbers.
 */
#include "game/services/RemoteConfigManager.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/log/Log.h"
#include "game/money/FieldMoneyChanger.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/StackMoney.h"
#include "game/player/PlayerMovement.h"
#include "game/rewards/GiftBoxTimer.h"
#include "game/services/RemoteConfigKeys.h"
#include "game/services/RwManager.h"
#include "game/services/UserJourneyReporter.h"
#include "game/services/publisher/RemoteConfig.h"
#include "game/services/publisher/VorellCore.h"

namespace Main::Scripts {
namespace {

using VorellSDK::RemoteValue;
using Write = void (*)(const RemoteValue&);

// std::get throws when the value holds another type, so a key written through this needs an
// int32_t default in the key list.
int32_t Int(const RemoteValue& value) {
    return std::get<int32_t>(value);
}

// Where each key's value goes.
const std::array<std::pair<std::string_view, Write>, 12> kTargets{{
    {"rate_Us_Timer_Duration",
     [](const RemoteValue& v) { UserJourneyReporter::RateUsTimerDuration = Int(v); }},
    {"first_inter_timer_duration",
     [](const RemoteValue& v) { UserJourneyReporter::FirstInterTimerDuration = Int(v); }},
    {"regular_inter_timer_duration",
     [](const RemoteValue& v) { UserJourneyReporter::RegularInterTimerDuration = Int(v); }},
    {"hoverboard_time", [](const RemoteValue& v) { UserJourneyReporter::hoverboardTime = Int(v); }},
    {"magnet_time", [](const RemoteValue& v) { UserJourneyReporter::magnetTime = Int(v); }},
    {"gift_box_disappear_duration",
     [](const RemoteValue& v) {
         GamePlay::GiftBox::GiftBoxTimer::GiftBoxDisappearDuration = std::get<float>(v);
     }},
    {"default_cap_amount", [](const RemoteValue& v) { StackMoney::DefaultStackSize = Int(v); }},
    {"increased_cap_amount", [](const RemoteValue& v) { StackMoney::IncreaseStackSize = Int(v); }},
    {"player_speed",
     [](const RemoteValue& v) { PlayerMovement::PlayerSpeed = static_cast<float>(Int(v)); }},
    {"field_money_multiplier",
     [](const RemoteValue& v) { FieldMoneyChanger::multiplier = std::get<float>(v); }},
    {"default_money_value",
     [](const RemoteValue& v) { MoneyValueAdjuster::defaultMoneyValue = Int(v); }},
    {"pause_game_on_ads",
     [](const RemoteValue& v) { RwManager::PauseGameOnAds = std::get<bool>(v); }},
}};

// A key without a row gives null, which the caller skips. A new key therefore needs an entry in
// the key list and a row in the table, whose fixed size of 12 has to grow with it.
Write TargetOf(std::string_view key) {
    for (const auto& [targetKey, write] : kTargets) {
        if (targetKey == key) {
            return write;
        }
    }
    return nullptr;
}

// The key's value from the store, or its default, in the default's type.
RemoteValue Read(const VorellSDK::RemoteConfig& store, const VorellSDK::RemoteKey& key) {
    return std::visit(
        [&](auto fallback) -> RemoteValue {
            using T = decltype(fallback);
            // The default's type picks the getter: 2.1f for field_money_multiplier leads to
            // GetFloat, the integer 120 for rate_Us_Timer_Duration to GetInt.
            if constexpr (std::is_same_v<T, int32_t>) {
                return store.GetInt(key.key, fallback);
            } else if constexpr (std::is_same_v<T, float>) {
                return store.GetFloat(key.key, fallback);
            } else {
                return store.GetBool(key.key, fallback);
            }
        },
        key.defaultValue);
}

// Gives the whole list or none of it. "10, 20" is cut at the comma into "10" and " 20" and yields
// 10 and 20; an empty text, "5," and "5,,6" each contain an empty piece and yield nullopt.
template <class T>
std::optional<std::vector<T>> ParseList(std::string_view text) {
    std::vector<T> values;
    for (size_t start = 0; start <= text.size();) {
        // After the last comma find returns npos, which min turns into the text's length; start
        // then becomes that length plus 1 and ends the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        std::string_view piece = text.substr(start, comma - start);
        // from_chars does not skip leading spaces itself, so they have to go first.
        while (!piece.empty() && piece.front() == ' ') {
            piece.remove_prefix(1);
        }
        while (!piece.empty() && piece.back() == ' ') {
            piece.remove_suffix(1);
        }
        T value{};
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // A piece must be used up to its last character: "12x" stops at the x and is refused. A
        // number outside the type's range comes back as an error.
        if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size()) {
            return std::nullopt;
        }
        values.push_back(value);
        start = comma + 1;
    }
    return values;
}

}  // namespace

void RemoteConfigManager::OnCreate() {
    remoteConfigLoaded_ = VorellSDK::VorellCore::onRemoteConfigLoaded.Subscribe(&ApplyRemoteValues);
}

void RemoteConfigManager::ApplyRemoteValues() {
    const VorellSDK::RemoteConfig& store = VorellSDK::RemoteConfig::GetInstance();
    for (const VorellSDK::RemoteKey& key : RemoteConfigKeys()) {
        if (const Write write = TargetOf(key.key)) {
            write(Read(store, key));
        }
    }
    engine::Log::Info("(Remote Config)---> Remote Config Loaded ");
    // Raised after the last write, so that listeners find the full set of values in place.
    OnRemoteConfigLoaded.Raise();
}

// The load has to come first, since the pass takes whatever the store holds at that moment.
void RemoteConfigManager::LoadAndApply() {
    VorellSDK::RemoteConfig::GetInstance().Load(VorellSDK::RemoteConfig::SourcePath(),
                                                RemoteConfigKeys());
    ApplyRemoteValues();
}

std::optional<std::vector<float>> RemoteConfigManager::IdleStringPricesToFloatPrices(
    std::string_view priceStr) {
    return ParseList<float>(priceStr);
}

// A fraction such as "2.5" makes the whole text fail here, while the float version takes it.
std::optional<std::vector<int>> RemoteConfigManager::IdleStringPricesToIntPrices(
    std::string_view priceStr) {
    return ParseList<int>(priceStr);
}

}  // namespace Main::Scripts
