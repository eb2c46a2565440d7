#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

// Records every line logged while it is alive, at any level and whatever the threshold,
// so tests can assert on exact log texts. Captures may nest; each sees every line.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<Line> Lines() const;
    [[nodiscard]] std::vector<std::string> Texts() const;
    [[nodiscard]] bool Contains(std::string_view text) const;
    // Lines whose text contains the fragment.
    [[nodiscard]] int Count(std::string_view fragment) const;
    void Clear();

private:
    friend class Log;
    // Hands a line to every live capture.
    static void Record(LogLevel level, std::string_view text);
    [[nodiscard]] static bool AnyAlive();

    std::vector<Line> lines_;
};

}  // namespace engine
