#include "engine/prefs/PrefsDatabase.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/log/Log.h"
#include "engine/prefs/SqliteMemory.h"

namespace engine {
namespace {

constexpr const char* kInMemoryName = ":memory:";
// Another process holding the write lock (a `prefs reset` beside a running game) costs at most
// this much of one frame; the frame loop retries on the next one.
constexpr int kBusyTimeoutMs = 10;

// SQLite's allocator can only be chosen before SQLite starts, so it is chosen as the program
// loads: saving a frame then reuses the memory of earlier saves.
[[maybe_unused]] const bool recyclingSqliteMemory = UseRecyclingSqliteMemory();

struct SqliteFailure {
    int code;
    std::string message;
};

[[noreturn]] void Throw(sqlite3* connection, int code) {
    const char* message = connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    throw SqliteFailure{code, fmt::format("{} (SQLite error {})", message, code)};
}

void Exec(sqlite3* connection, const char* sql) {
    const int code = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Throw(connection, code);
    }
}

// Smaller than SQLite's file header: SQLite would take such a file for an empty database and
// write a fresh one over whatever it held.
constexpr std::uintmax_t kHeaderBytes = 100;

// Checks an existing file through a read-only connection: a read-write one that fails would
// delete the -wal and -shm files when it closes, and they belong with the damaged file.
void CheckReadableAsIs(const std::string& name) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    if (!error && size < kHeaderBytes) {
        throw SqliteFailure{SQLITE_NOTADB, fmt::format("only {} byte(s) long", size)};
    }
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> connection(raw, sqlite3_close_v2);
    if (code != SQLITE_OK) {
        Throw(raw, code);
    }
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &statement, nullptr);
    if (code != SQLITE_OK) {
        Throw(raw, code);
    }
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> check(statement,
                                                                           sqlite3_finalize);
    code = sqlite3_step(statement);
    if (code != SQLITE_ROW) {
        Throw(raw, code);
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (verdict == nullptr || std::string_view(verdict) != "ok") {
        throw SqliteFailure{SQLITE_CORRUPT,
                            fmt::format("integrity check failed: {}", verdict ? verdict : "")};
    }
}

// A read-only connection cannot undo what a killed writer left half done (a hot rollback
// journal, a write-ahead log without its index): SQLite answers with one of these.
bool NeedsAWriter(int code) {
    return (code & 0xff) == SQLITE_READONLY;
}

// Opens a read-write connection just long enough for SQLite to roll a hot journal back (any
// read does it) or rebuild the index of the write-ahead log. Only for a file the read-only
// check could not read as it is; the check then runs again on the mended file.
void RecoverWithAWriter(const std::string& name) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> connection(raw, sqlite3_close_v2);
    if (code != SQLITE_OK) {
        Throw(raw, code);
    }
    sqlite3_extended_result_codes(raw, 1);
    if (sqlite3_db_readonly(raw, "main") == 1) {
        throw SqliteFailure{SQLITE_READONLY,
                            "an unfinished write needs undoing and the file cannot be written"};
    }
    Exec(raw, "SELECT count(*) FROM sqlite_schema");
}

void CheckReadable(const std::string& name) {
    try {
        CheckReadableAsIs(name);
    } catch (const SqliteFailure& failure) {
        if (!NeedsAWriter(failure.code)) {
            throw;
        }
        RecoverWithAWriter(name);
        CheckReadableAsIs(name);
    }
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "value)";

// Makes an empty store under a draft name and renames it into place, so a process killed while
// the store is being made never leaves a half-made file to be taken for a damaged one. The
// table is written before the switch to the write-ahead log, so the closed draft holds all of
// it.
void CreateStore(const std::string& name) {
    const std::string draft = name + ".new";
    std::error_code error;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::remove(draft + suffix, error);  // left by a start that was killed
    }
    {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(draft.c_str(), &raw,
                                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> connection(raw,
                                                                               sqlite3_close_v2);
        if (code != SQLITE_OK) {
            Throw(raw, code);
        }
        Exec(raw, kCreateTable);
        Exec(raw, "PRAGMA journal_mode=WAL");
    }
    std::filesystem::rename(draft, name, error);
    if (error) {
        throw SqliteFailure{SQLITE_CANTOPEN,
                            fmt::format("cannot put a new store in place: {}", error.message())};
    }
}

// Failures that say the file's content is not a store we can use, as opposed to a file we
// may not touch right now (locks, a full disk, a missing folder), which must never be moved
// aside. A file that cannot be written is moved aside too: kept as it is, it would leave
// the game unable to save for good.
bool MeansUnusable(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_MISMATCH:
        case SQLITE_READONLY:
        case SQLITE_ERROR:  // a foreign schema: no such column, a view named prefs, ...
            return true;
        default:
            return false;
    }
}

std::optional<PrefValue> DecodeValue(sqlite3_stmt* row, int64_t type) {
    const int storage = sqlite3_column_type(row, 2);
    if (type == static_cast<int64_t>(PrefType::Int) && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max()) {
            return PrefValue(std::in_place_type<int32_t>, static_cast<int32_t>(number));
        }
    } else if (type == static_cast<int64_t>(PrefType::Float) && storage == SQLITE_FLOAT) {
        return PrefValue(std::in_place_type<float>,
                         static_cast<float>(sqlite3_column_double(row, 2)));
    } else if (type == static_cast<int64_t>(PrefType::String) && storage == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        const auto size = static_cast<size_t>(sqlite3_column_bytes(row, 2));
        return PrefValue(std::in_place_type<std::string>, text, size);
    }
    return std::nullopt;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return {text != nullptr ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, column))};
}

bool RenameIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    if (!std::filesystem::exists(from, error)) {
        return true;
    }
    std::filesystem::rename(from, to, error);
    return !error;
}

// Renames `file` to "<file>.corrupt-<unix time>", never over an earlier copy; its -wal, -shm
// and -journal files follow so the fresh store cannot replay a stale journal.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string base =
        fmt::format("{}.corrupt-{}", file.string(),
                    std::chrono::duration_cast<std::chrono::seconds>(now).count());
    std::filesystem::path aside = base;
    std::error_code error;
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
        aside = fmt::format("{}-{}", base, copy);
    }
    if (!RenameIfPresent(file, aside)) {
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (!RenameIfPresent(file.string() + suffix, aside.string() + suffix)) {
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace

void PrefsDatabase::ConnectionCloser::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void PrefsDatabase::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenFile(const std::filesystem::path& file,
                                                       std::vector<PrefEntry>& stored) {
    // An absolute name can never be taken for an SQLite URI or the in-memory name.
    const std::filesystem::path absolute = std::filesystem::absolute(file);
    std::string reason;
    try {
        return Connect(absolute.string(), stored);
    } catch (const SqliteFailure& failure) {
        if (!MeansUnusable(failure.code)) {
            Log::Error("Prefs: cannot open the saved state {}: {}; progress will not be saved",
                       absolute.string(), failure.message);
            return nullptr;
        }
        reason = failure.message;
    }

    const std::optional<std::filesystem::path> aside = MoveAside(absolute);
    if (!aside) {
        Log::Error(
            "Prefs: the saved state {} cannot be used ({}) and cannot be moved aside; "
            "progress will not be saved",
            absolute.string(), reason);
        return nullptr;
    }
    Log::Error(
        "Prefs: the saved state {} cannot be used ({}); moved it to {} and starting from "
        "defaults",
        absolute.string(), reason, aside->string());
    try {
        stored.clear();
        return Connect(absolute.string(), stored);
    } catch (const SqliteFailure& failure) {
        Log::Error("Prefs: cannot create a fresh saved state {}: {}; progress will not be saved",
                   absolute.string(), failure.message);
        return nullptr;
    }
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenInMemory() {
    std::vector<PrefEntry> stored;
    try {
        return Connect(kInMemoryName, stored);
    } catch (const SqliteFailure& failure) {
        Log::Error("Prefs: cannot create an in-memory store: {}", failure.message);
        return nullptr;
    }
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Connect(const std::string& name,
                                                      std::vector<PrefEntry>& stored) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (name != kInMemoryName) {
        std::error_code error;
        if (std::filesystem::exists(name, error)) {
            CheckReadable(name);
        } else {
            CreateStore(name);
        }
        flags = SQLITE_OPEN_READWRITE;  // never an empty file in its place
    }
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Connection connection(raw);
    if (code != SQLITE_OK) {
        Throw(raw, code);
    }
    sqlite3_extended_result_codes(raw, 1);
    // SQLite falls back to read-only when the file cannot be written; every save would fail.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        throw SqliteFailure{SQLITE_READONLY, "the file cannot be written"};
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // The rows are read before the journal mode changes the file, so a foreign file is moved
    // aside exactly as it was found.
    Exec(raw, kCreateTable);
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(std::move(connection), name));
    stored = database->ReadAll();
    // WAL with synchronous=NORMAL: a commit survives a killed process and costs no fsync.
    Exec(raw, "PRAGMA journal_mode=WAL");
    Exec(raw, "PRAGMA synchronous=NORMAL");
    return database;
}

PrefsDatabase::PrefsDatabase(Connection connection, std::string name)
    : connection_(std::move(connection)), name_(std::move(name)) {
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    upsert_ = Prepare(
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM prefs");
    selectAll_ = Prepare("SELECT key, type, value FROM prefs");
}

PrefsDatabase::~PrefsDatabase() = default;

PrefsDatabase::Statement PrefsDatabase::Prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    const int code =
        sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    if (code != SQLITE_OK) {
        Throw(connection_.get(), code);
    }
    return Statement(raw);
}

void PrefsDatabase::Run(sqlite3_stmt* statement) const {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) {
        Throw(connection_.get(), code);
    }
}

std::optional<std::string> PrefsDatabase::Write(bool clearFirst, std::span<const Change> changes) {
    try {
        Run(begin_.get());
        if (clearFirst) {
            Run(deleteAll_.get());
        }
        for (const Change& change : changes) {
            if (change.value != nullptr) {
                Upsert(change.key, *change.value);
            } else {
                Delete(change.key);
            }
        }
        Run(commit_.get());
        return std::nullopt;
    } catch (const SqliteFailure& failure) {
        // Some errors end the transaction on their own; rolling back then would fail.
        if (sqlite3_get_autocommit(connection_.get()) == 0) {
            sqlite3_step(rollback_.get());
            sqlite3_reset(rollback_.get());
        }
        return failure.message;
    }
}

void PrefsDatabase::Upsert(std::string_view key, const PrefValue& value) const {
    sqlite3_stmt* statement = upsert_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, static_cast<int>(TypeOf(value)));
    if (const auto* number = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(statement, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 3, static_cast<double>(*real));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    Run(statement);
}

void PrefsDatabase::Delete(std::string_view key) const {
    sqlite3_stmt* statement = delete_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Run(statement);
}

std::vector<PrefEntry> PrefsDatabase::ReadAll() const {
    std::vector<PrefEntry> entries;
    sqlite3_stmt* row = selectAll_.get();
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        std::string key = ColumnText(row, 0);
        std::optional<PrefValue> value = DecodeValue(row, sqlite3_column_int64(row, 1));
        if (!value) {
            Log::Warn(
                "Prefs: ignoring the stored key \"{}\" in {}: its value does not match its "
                "type",
                key, name_);
            continue;
        }
        entries.push_back({std::move(key), std::move(*value)});
    }
    sqlite3_reset(row);
    if (code != SQLITE_DONE) {
        Throw(connection_.get(), code);
    }
    return entries;
}

}  // namespace engine
