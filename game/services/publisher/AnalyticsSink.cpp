/*
 * Collects events as JSON lines in a fixed buffer and appends them to a file in batches. Append
 * formats a line behind the pending ones, flushing first if it does not fit, and then checks
 * whether the batch is due. Flush rotates the file if needed, ends a torn line, writes the batch
 * and empties the buffer whether or not the write worked. The number of used bytes marks what is
 * committed, and the tracked file size decides rotation, so both must follow each change to the
 * buffer or file.
 */
#include "game/services/publisher/AnalyticsSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace Publisher {
namespace {

// Created on first use. Replacing the sink destroys the previous one, whose destructor writes out
// its pending lines.
std::unique_ptr<AnalyticsSink>& SharedSink() {
    static std::unique_ptr<AnalyticsSink> sink;
    return sink;
}

// Writes JSON text into a fixed span of memory; once something does not fit it stops and
// reports it, so the caller can make room and try again.
class LineWriter {
public:
    LineWriter(char* begin, char* end) : begin_(begin), cursor_(begin), end_(end) {}

    void Put(char c) {
        if (cursor_ == end_) {
            full_ = true;
            return;
        }
        *cursor_++ = c;
    }
    // A piece that does not fit is not copied in part. Moving the cursor to the end keeps later,
    // shorter pieces from slipping in after the gap.
    void Put(std::string_view text) {
        if (static_cast<size_t>(end_ - cursor_) < text.size()) {
            full_ = true;
            cursor_ = end_;
            return;
        }
        std::memcpy(cursor_, text.data(), text.size());
        cursor_ += text.size();
    }
    void PutString(std::string_view text) {
        Put('"');
        for (const char c : text) {
            switch (c) {
                case '"':
                    Put("\\\"");
                    break;
                case '\\':
                    Put("\\\\");
                    break;
                case '\n':
                    Put("\\n");
                    break;
                case '\r':
                    Put("\\r");
                    break;
                case '\t':
                    Put("\\t");
                    break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        PutFormatted("\\u{:04x}", static_cast<int>(c));
                    } else {
                        Put(c);
                    }
            }
        }
        Put('"');
    }
    void PutInt(int64_t value) { PutFormatted("{}", value); }
    // Always with a decimal point or exponent, so a reader tells it from an int; JSON has
    // no infinities or NaN, they become null.
    void PutDouble(double value) {
        if (!std::isfinite(value)) {
            Put("null");
            return;
        }
        // The shortest form of a double takes at most 24 characters, so 32 are enough.
        char text[32];
        const auto result = fmt::format_to_n(text, sizeof(text), "{}", value);
        const std::string_view written(text, result.out - text);
        Put(written);
        // A value written as 3 becomes 3.0, while 1e+20 already has its exponent and stays as it
        // is.
        if (written.find_first_of(".e") == std::string_view::npos) {
            Put(".0");
        }
    }

    [[nodiscard]] bool full() const { return full_; }
    [[nodiscard]] size_t size() const { return static_cast<size_t>(cursor_ - begin_); }

private:
    template <typename... Args>
    void PutFormatted(fmt::format_string<Args...> format, Args&&... args) {
        // Enough for its uses here: an int64 takes at most 20 characters and an escape 6.
        char text[32];
        const auto result =
            fmt::format_to_n(text, sizeof(text), format, std::forward<Args>(args)...);
        Put(std::string_view(text, result.out - text));
    }

    char* begin_;
    char* cursor_;
    char* end_;
    bool full_ = false;
};

int64_t MillisecondsSince1970() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Read access is needed by EndsTorn, which looks at the last byte; O_APPEND places each write at
// the end of the file.
int OpenForAppend(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

// True when the file ends in the middle of a line.
bool EndsTorn(int fd, uint64_t size) {
    char last = '\n';
    // An empty file or a failed read counts as not torn.
    return size > 0 && ::pread(fd, &last, 1, static_cast<off_t>(size - 1)) == 1 && last != '\n';
}

}  // namespace

// A steady clock, so changing the system time neither delays nor hastens a flush. The time stored
// in each line comes from the system clock instead.
double AnalyticsSink::SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<AnalyticsSink> AnalyticsSink::Open(const std::filesystem::path& dir,
                                                   const Options& options) {
    std::error_code error;
    // The error is not examined here: if the folder is missing, opening the file fails and reports
    // it.
    std::filesystem::create_directories(dir, error);
    const int fd = OpenForAppend(dir / kFileName);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        engine::Log::Error("Analytics: cannot open {}: {}; events are not kept",
                           (dir / kFileName).string(), std::strerror(errno));
        if (fd >= 0) {
            ::close(fd);
        }
        return nullptr;
    }
    return std::unique_ptr<AnalyticsSink>(
        new AnalyticsSink(dir, fd, static_cast<uint64_t>(status.st_size), options));
}

// Takes over the descriptor, which the destructor closes.
AnalyticsSink::AnalyticsSink(const std::filesystem::path& dir, int fd, uint64_t fileBytes,
                             const Options& options)
    : file_(dir / kFileName),
      rotatedFile_(dir / kRotatedFileName),
      fd_(fd),
      fileBytes_(fileBytes),
      options_(options),
      buffer_(std::make_unique<char[]>(options.bufferBytes)),
      needsNewline_(EndsTorn(fd, fileBytes)) {}

AnalyticsSink::~AnalyticsSink() {
    Flush();
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

AnalyticsSink* AnalyticsSink::Shared() {
    return SharedSink().get();
}

void AnalyticsSink::SetShared(std::unique_ptr<AnalyticsSink> sink) {
    SharedSink() = std::move(sink);
}

void AnalyticsSink::Append(std::string_view service, std::string_view name,
                           std::optional<int32_t> level, const VorellSDK::Params& parameters) {
    // Must be read before FormatLine, which raises used_ on success.
    bool oldest = used_ == 0;
    if (!FormatLine(service, name, level, parameters)) {
        // Flushing empties the buffer, so the second attempt has its full length; a line that
        // still fails can never fit.
        Flush();
        oldest = true;
        if (!FormatLine(service, name, level, parameters)) {
            engine::Log::Warn("Analytics: event \"{}\" is longer than the buffer; dropped", name);
            return;
        }
    }
    // Only the first line of a batch starts the clock. With flushSeconds at 2, lines added at 0
    // and 1.5 seconds are both due at 2.
    if (oldest) {
        oldestPending_ = options_.now();
    }
    FlushIfDue();
}

// Formats directly behind the pending lines and moves used_ only once the whole line fits. After a
// failure the partial bytes lie beyond used_, where the next line overwrites them.
bool AnalyticsSink::FormatLine(std::string_view service, std::string_view name,
                               std::optional<int32_t> level, const VorellSDK::Params& parameters) {
    LineWriter line(buffer_.get() + used_, buffer_.get() + options_.bufferBytes);
    line.Put("{\"time\":");
    line.PutInt(MillisecondsSince1970());
    line.Put(",\"service\":");
    line.PutString(service);
    line.Put(",\"name\":");
    line.PutString(name);
    line.Put(",\"level\":");
    if (level) {
        line.PutInt(*level);
    } else {
        line.Put("null");
    }
    line.Put(",\"parameters\":{");
    bool first = true;
    for (const VorellSDK::Params::Entry& entry : parameters.entries()) {
        if (!first) {
            line.Put(',');
        }
        first = false;
        line.PutString(entry.key);
        line.Put(':');
        if (const auto* i = std::get_if<int32_t>(&entry.value)) {
            line.PutInt(*i);
        } else if (const auto* d = std::get_if<double>(&entry.value)) {
            line.PutDouble(*d);
        } else {
            // std::get throws on a type mismatch, so a further parameter type would need a branch
            // of its own.
            line.PutString(std::get<std::string>(entry.value));
        }
    }
    line.Put("}}\n");
    if (line.full()) {
        return false;
    }
    used_ += line.size();
    return true;
}

void AnalyticsSink::FlushIfDue() {
    // The check for pending bytes comes first because oldestPending_ is stale while the buffer is
    // empty.
    if (used_ > 0 && options_.now() - oldestPending_ >= options_.flushSeconds) {
        Flush();
    }
}

void AnalyticsSink::Flush() {
    if (used_ == 0) {
        return;
    }
    // Rotation comes before any writing, so a batch is not split between two files, and a new file
    // needs no leading newline.
    RotateIfFull(used_);
    if (needsNewline_ && WriteAll("\n", 1)) {
        needsNewline_ = false;
    }
    if (!needsNewline_) {
        WriteAll(buffer_.get(), used_);
    }
    // Lines that could not be written are dropped, so a full disk never stalls the game.
    used_ = 0;
}

void AnalyticsSink::RotateIfFull(size_t coming) {
    // An empty file is not rotated, even for a batch above the limit. Reaching the limit exactly
    // is allowed: with 8388608 bytes, 8388000 plus 608 stays and plus 609 rotates.
    if (fileBytes_ == 0 || fileBytes_ + coming <= options_.rotateBytes) {
        return;
    }
    std::error_code error;
    std::filesystem::rename(file_, rotatedFile_, error);
    if (error) {
        engine::Log::Warn("Analytics: cannot rotate {}: {}", file_.string(), error.message());
        // The current file stays open and goes on growing; the next flush tries the rename again.
        return;
    }
    Reopen();
}

// After the rename the old descriptor still points to the rotated file, so it must be replaced or
// new lines would land there. If opening fails, fd_ stays negative and WriteAll returns false.
void AnalyticsSink::Reopen() {
    ::close(fd_);
    fd_ = OpenForAppend(file_);
    fileBytes_ = 0;
    needsNewline_ = false;
    if (fd_ < 0) {
        engine::Log::Error("Analytics: cannot reopen {}: {}; events are not kept", file_.string(),
                           std::strerror(errno));
    }
}

// Repeats until all bytes are out, since write may accept fewer than asked. If 60 of 100 go out,
// the loop continues with the other 40, and a failure then leaves needsNewline_ set for the next
// flush.
bool AnalyticsSink::WriteAll(const char* data, size_t size) {
    while (size > 0 && fd_ >= 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // Logged once in the sink's lifetime, so a lasting failure does not repeat the message
            // at each flush.
            if (!failureLogged_) {
                engine::Log::Error("Analytics: cannot write {}: {}", file_.string(),
                                   std::strerror(errno));
                failureLogged_ = true;
            }
            return false;
        }
        fileBytes_ += static_cast<uint64_t>(written);
        data += written;
        size -= static_cast<size_t>(written);
        // A short write leaves a partial line; what follows begins on a line of its own.
        needsNewline_ = size > 0;
    }
    return size == 0;
}

}  // namespace Publisher
