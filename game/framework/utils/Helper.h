#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"

namespace Tavo::Corrin {

// The log facade of the game and a delayed call for routines. A log call writes the texts of
// its values separated by one space as one line: Log("Level", 3) writes "Level 3". A scene
// object or component among the values is written as its name, which is how a line names
// the object it is about.
class Helper {
public:
    template <class... Values>
    requires(sizeof...(Values) <= 4) static void Log(const Values&... values) {
        Write(engine::LogLevel::Info, values...);
    }
    template <class... Values>
    requires(sizeof...(Values) <= 4) static void LogWarning(const Values&... values) {
        Write(engine::LogLevel::Warn, values...);
    }
    template <class... Values>
    requires(sizeof...(Values) <= 4) static void LogError(const Values&... values) {
        Write(engine::LogLevel::Error, values...);
    }

    // Started by a component: waits `delay` seconds of game time (it stands still while the
    // time scale is 0), calls the action once and ends on the next frame.
    [[nodiscard]] static engine::Routine InvokeAction(std::function<void()> action, float delay);
    // A developer's break: the window pauses at the end of this frame, as if Esc was pressed
    // (Esc resumes). Headless runs go on.
    static void Pause();

private:
    template <class Value>
    [[nodiscard]] static std::string TextOf(const Value& value) {
        if constexpr (std::is_base_of_v<engine::SceneObject, Value> ||
                      std::is_base_of_v<engine::Component, Value>) {
            return value.name();
        } else {
            return fmt::format("{}", value);
        }
    }

    template <class... Values>
    static void Write(engine::LogLevel level, const Values&... values) {
        if (!engine::Log::IsWanted(level)) {
            return;
        }
        std::string line;
        [[maybe_unused]] bool first = true;
        ((line += first ? "" : " ", line += TextOf(values), first = false), ...);
        engine::Log::Write(level, line);
    }
};

}  // namespace Tavo::Corrin
