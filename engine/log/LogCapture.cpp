/*
 * Shares log lines among live captures through one process-wide registry. Construction enters a
 * capture in the list, destruction takes it out, and Record appends a copy of a line to each one
 * listed. The registry mutex guards the list and every capture's lines, so readers return copies
 * instead of references.
 */
#include "engine/log/LogCapture.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

struct CaptureRegistry {
    std::mutex mutex;
    std::vector<LogCapture*> alive;
};

// Built on first use, so static initialisation order between source files does not matter.
CaptureRegistry& Registry() {
    static CaptureRegistry registry;
    return registry;
}

}  // namespace

LogCapture::LogCapture() {
    CaptureRegistry& registry = Registry();
    const std::lock_guard lock(registry.mutex);
    registry.alive.push_back(this);
}

LogCapture::~LogCapture() {
    CaptureRegistry& registry = Registry();
    const std::lock_guard lock(registry.mutex);
    // Removal is by pointer, so captures may end in any order.
    std::erase(registry.alive, this);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    const std::lock_guard lock(Registry().mutex);
    return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
    const std::lock_guard lock(Registry().mutex);
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const Line& line : lines_) {
        texts.push_back(line.text);
    }
    return texts;
}

// Compares whole texts: with "saved 3" logged, "saved" is not contained, although Count finds it.
bool LogCapture::Contains(std::string_view text) const {
    const std::lock_guard lock(Registry().mutex);
    return std::any_of(lines_.begin(), lines_.end(),
                       [text](const Line& line) { return line.text == text; });
}

int LogCapture::Count(std::string_view fragment) const {
    const std::lock_guard lock(Registry().mutex);
    return static_cast<int>(std::count_if(
        lines_.begin(), lines_.end(),
        [fragment](const Line& line) { return line.text.find(fragment) != std::string::npos; }));
}

void LogCapture::Clear() {
    const std::lock_guard lock(Registry().mutex);
    lines_.clear();
}

// No threshold is applied here; the level is stored with the text.
void LogCapture::Record(LogLevel level, std::string_view text) {
    CaptureRegistry& registry = Registry();
    const std::lock_guard lock(registry.mutex);
    for (LogCapture* capture : registry.alive) {
        capture->lines_.push_back({level, std::string(text)});
    }
}

bool LogCapture::AnyAlive() {
    CaptureRegistry& registry = Registry();
    const std::lock_guard lock(registry.mutex);
    return !registry.alive.empty();
}

}  // namespace engine
