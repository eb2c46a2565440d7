#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "game/services/publisher/Params.h"

namespace Publisher {

// The file every analytics service of the game writes to: `analytics.jsonl` in the data
// folder, one JSON object a line:
//   {"time":<ms since 1970 UTC>,"service":"vorell","name":"unlocked_field","level":1,
//    "parameters":{"id":3,"fieldType":20}}
// ("level" is null for services without levels; parameters keep their order and type, a
// double always has a decimal point).
//
// Lines are formatted into a buffer reserved when the sink opens, so logging an event costs
// no allocation and no system call; the buffer goes to the file, whole lines only, in one
// append when it is due (flushSeconds of real time after the oldest unwritten line), when it
// is full, and on Flush (pause, quit). A killed process loses at most the unwritten lines;
// a line torn by a kill in the middle of a write is the file's last and is skipped by the
// reader, and the next run starts on a fresh line. Past rotateBytes the file is renamed to
// `analytics.1.jsonl` (replacing the one before) and a new one begun.
//
// Main thread only.
class AnalyticsSink {
public:
    struct Options {
        size_t bufferBytes = 64 * 1024;
        uint64_t rotateBytes = 8 * 1024 * 1024;
        double flushSeconds = 2.0;
        // Real seconds from any fixed origin; tests pass their own clock.
        double (*now)() = &SteadySeconds;
    };

    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr std::string_view kRotatedFileName = "analytics.1.jsonl";

    // Opens (or creates) the file in `dir`; none, with the reason logged, when it cannot.
    [[nodiscard]] static std::unique_ptr<AnalyticsSink> Open(const std::filesystem::path& dir,
                                                             const Options& options);
    [[nodiscard]] static std::unique_ptr<AnalyticsSink> Open(const std::filesystem::path& dir) {
        return Open(dir, Options{});
    }
    ~AnalyticsSink();
    AnalyticsSink(const AnalyticsSink&) = delete;
    AnalyticsSink& operator=(const AnalyticsSink&) = delete;

    // The sink the game's services write to; null while none is open (events are dropped).
    [[nodiscard]] static AnalyticsSink* Shared();
    static void SetShared(std::unique_ptr<AnalyticsSink> sink);

    void Append(std::string_view service, std::string_view name, std::optional<int32_t> level,
                const VorellSDK::Params& parameters);
    // Writes the buffer now.
    void Flush();
    // Writes the buffer when its oldest line has waited flushSeconds.
    void FlushIfDue();

    [[nodiscard]] size_t pendingBytes() const { return used_; }

    [[nodiscard]] static double SteadySeconds();

private:
    AnalyticsSink(const std::filesystem::path& dir, int fd, uint64_t fileBytes,
                  const Options& options);
    [[nodiscard]] bool FormatLine(std::string_view service, std::string_view name,
                                  std::optional<int32_t> level,
                                  const VorellSDK::Params& parameters);
    void RotateIfFull(size_t coming);
    bool WriteAll(const char* data, size_t size);
    void Reopen();

    // Built once: rotating allocates nothing.
    std::filesystem::path file_;
    std::filesystem::path rotatedFile_;
    int fd_ = -1;
    uint64_t fileBytes_ = 0;
    Options options_;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
    double oldestPending_ = 0.0;
    // The file ends in the middle of a line (a torn write): the next write starts a new one.
    bool needsNewline_ = false;
    bool failureLogged_ = false;
};

}  // namespace Publisher
