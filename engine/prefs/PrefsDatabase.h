#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite side of the preferences store: one table of typed rows, written in batches of one
// transaction each through prepared statements with bound parameters.
class PrefsDatabase {
public:
    struct Change {
        std::string_view key;
        const PrefValue* value;  // null deletes the key
    };

    // Opens or creates the store in `file` and reads every row into `stored`. A file that is not
    // a readable store is moved aside (with its -wal and -shm files) and a fresh one is created.
    // Returns null, having logged why, when no store can be used at that path.
    [[nodiscard]] static std::unique_ptr<PrefsDatabase> OpenFile(const std::filesystem::path& file,
                                                                 std::vector<PrefEntry>& stored);
    // A store that lives and dies with the process; same code path as a file.
    [[nodiscard]] static std::unique_ptr<PrefsDatabase> OpenInMemory();

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Writes the batch in one transaction, deleting every row first when `clearFirst`. On failure
    // nothing of the batch is written and the error is returned.
    [[nodiscard]] std::optional<std::string> Write(bool clearFirst,
                                                   std::span<const Change> changes);

    // The file path, or ":memory:"; for log lines.
    [[nodiscard]] const std::string& Name() const { return name_; }

private:
    struct ConnectionCloser {
        void operator()(sqlite3* connection) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    PrefsDatabase(Connection connection, std::string name);
    static std::unique_ptr<PrefsDatabase> Connect(const std::string& name,
                                                  std::vector<PrefEntry>& stored);

    [[nodiscard]] Statement Prepare(const char* sql) const;
    void Run(sqlite3_stmt* statement) const;
    void Upsert(std::string_view key, const PrefValue& value) const;
    void Delete(std::string_view key) const;
    [[nodiscard]] std::vector<PrefEntry> ReadAll() const;

    // Declared first so it is closed after the statements are finalised.
    Connection connection_;
    std::string name_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    Statement selectAll_;
};

}  // namespace engine
