// Kills the real program at many moments, while it pays at an unlock point and while it makes
// its saved state on the very first start, and checks what the next start finds: a store that
// passes SQLite's integrity check, nothing moved aside, no saving switched off, and not a
// dollar made or lost. Frames are committed whole at their end, so whatever moment the kill
// comes, the store holds the state of the last committed frame, in which the wallet, the
// amounts paid toward grounds and the bank add up to what the player had.
#include <sqlite3.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/Program.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

const std::filesystem::path kScripts = std::filesystem::path(CASHCROP_ASSETS_DIR) / "scripts";
// What one carried note is worth on the first level.
constexpr int kNoteValue = 2;

std::vector<std::string> SimArgs(const std::filesystem::path& dir, const char* seconds,
                                 const char* script) {
    return {"sim",        "--scene",  "GameScene1",
            "--seconds",  seconds,    "--data-dir",
            dir.string(), "--script", (kScripts / script).string()};
}

// The money of a saved state: the wallet, what was paid toward every ground, the bank.
int MoneyOf(const nlohmann::json& prefs) {
    int total = prefs.value("PlayerMoney", 0) + prefs.value("bankCredit", 0);
    for (const auto& [key, value] : prefs.items()) {
        if (key.starts_with("remainMoney")) {
            total += value.get<int>();
        }
    }
    return total;
}

// SQLite's own verdict on the files the kill left, read as they are.
std::string IntegrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        if (sqlite3_step(check) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        } else {
            verdict = sqlite3_errmsg(db);
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return verdict;
}

bool AnythingMovedAside(const std::filesystem::path& dir) {
    for (const auto& item : std::filesystem::directory_iterator(dir)) {
        if (item.path().filename().string().find(".corrupt-") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// What the next start finds after a kill; fails the test where it finds harm.
struct Reload {
    nlohmann::json summary;
    nlohmann::json prefs;
};

Reload CheckNextStart(const std::filesystem::path& dir) {
    Reload reload;
    const std::filesystem::path file = dir / "prefs.sqlite";
    if (std::filesystem::exists(file)) {
        EXPECT_EQ(IntegrityOf(file), "ok");
    }
    const test::Program::Result next =
        test::Program::Run({"sim", "--scene", "GameScene1", "--seconds", "0.05", "--data-dir",
                            dir.string(), "--dump-prefs"});
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.err.find("[error]"), std::string::npos) << next.err;
    EXPECT_FALSE(AnythingMovedAside(dir));
    reload.summary = nlohmann::json::parse(next.out, nullptr, false);
    if (reload.summary.is_discarded()) {
        ADD_FAILURE() << "no summary: " << next.out;
        return reload;
    }
    reload.prefs = reload.summary["prefs"];
    // The stack is rebuilt from the stored balance, so it carries exactly what was saved.
    EXPECT_EQ(reload.summary["wallet"].get<int>(), reload.prefs.value("PlayerMoney", 0));
    EXPECT_EQ(reload.summary["stack"].get<int>(),
              reload.prefs.value("PlayerMoney", 0) / kNoteValue);
    return reload;
}

using Moment = std::function<bool(Micros sinceStart, const std::filesystem::path& dir)>;

// A moment `delay` after the start.
Moment After(Micros delay) {
    return [delay](Micros sinceStart, const std::filesystem::path&) { return sinceStart >= delay; };
}

// The moment a file of the store first reaches `bytes` (0: first exists): a moment of the
// game's own progress, so it lands in a short stretch such as a payment whatever the speed
// of the machine.
Moment WhenFileReaches(std::string name, std::uintmax_t bytes) {
    return [name = std::move(name), bytes](Micros, const std::filesystem::path& dir) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(dir / name, error);
        return !error && size >= bytes;
    };
}

// Runs `args` on a copy of `from` (or an empty folder) and kills it at `moment`.
struct KilledRun {
    test::TempDir dir;
    KilledRun(const std::filesystem::path& from, const Moment& moment,
              std::vector<std::string> (*args)(const std::filesystem::path&)) {
        if (!from.empty()) {
            std::filesystem::copy(from, dir.Path(), std::filesystem::copy_options::recursive);
        }
        test::Program program(args(dir.Path()));
        const auto start = Clock::now();
        while (!program.Ended() &&
               !moment(std::chrono::duration_cast<Micros>(Clock::now() - start), dir.Path())) {
        }
        program.Kill();
    }
};

// Moments spread evenly over (0, to), then `randomCount` seeded ones.
std::vector<Moment> Spread(Micros to, int evenCount, int randomCount, uint32_t seed) {
    std::vector<Moment> moments;
    for (int i = 1; i <= evenCount; ++i) {
        moments.push_back(After(to * i / (evenCount + 1)));
    }
    std::mt19937 random(seed);
    std::uniform_int_distribution<int64_t> pick(0, to.count());
    for (int i = 0; i < randomCount; ++i) {
        moments.push_back(After(Micros(pick(random))));
    }
    return moments;
}

Micros TimeToEnd(const std::vector<std::string>& args) {
    const auto start = Clock::now();
    EXPECT_EQ(test::Program::Run(args).exitCode, 0);
    return std::chrono::duration_cast<Micros>(Clock::now() - start);
}

// From the first field's end, the third field's unlock point takes 42 of its 60 dollars, one
// note and one commit per frame at first.
std::vector<std::string> PayingRun(const std::filesystem::path& dir) {
    return SimArgs(dir, "5.5", "half-pay-field3.json");
}

std::vector<std::string> FirstStart(const std::filesystem::path& dir) {
    return SimArgs(dir, "30", "first-field.json");
}

// One frame of the write-ahead log: its header and a page.
constexpr std::uintmax_t kLogFrame = 24 + 4096;
constexpr std::uintmax_t kLogHeader = 32;

TEST(KillAnywhereTest, AKillWhilePayingNeitherMakesNorLosesMoney) {
    const test::TempDir start;
    ASSERT_EQ(test::Program::Run(FirstStart(start.Path())).exitCode, 0);
    const int money = MoneyOf(CheckNextStart(start.Path()).prefs);
    ASSERT_GT(money, 0);

    int kills = 0;
    int midPayment = 0;
    const auto killAt = [&](const Moment& moment) {
        SCOPED_TRACE("kill " + std::to_string(kills++));
        const KilledRun run(start.Path(), moment, PayingRun);
        const Reload reload = CheckNextStart(run.dir.Path());
        EXPECT_EQ(MoneyOf(reload.prefs), money);
        const int paid = reload.prefs.value("remainMoney3", 0);
        if (paid > 0 && paid < 42) {
            ++midPayment;
        }
    };
    const test::TempDir timing;
    std::filesystem::copy(start.Path(), timing.Path(), std::filesystem::copy_options::recursive);
    for (const Moment& moment : Spread(TimeToEnd(PayingRun(timing.Path())), 12, 4, 20261226)) {
        killAt(moment);
    }
    // Kills as the log grows land inside the payment, but a busy machine may let the game run
    // on past some of them: they are tried again until enough have landed there.
    for (int round = 0; round < 4 && midPayment < 8; ++round) {
        for (std::uintmax_t frames = 1; frames <= 24; ++frames) {
            killAt(WhenFileReaches("prefs.sqlite-wal", kLogHeader + frames * kLogFrame));
        }
    }
    EXPECT_GT(midPayment, 0) << "no kill came in the middle of the payment";
}

TEST(KillAnywhereTest, AKillDuringTheFirstStartLeavesAStoreThatSaves) {
    const test::TempDir timing;
    std::vector<Moment> moments = Spread(TimeToEnd(FirstStart(timing.Path())), 6, 2, 20261227);
    for (const Moment& early : Spread(Micros(15000), 16, 4, 20261228)) {
        moments.push_back(early);
    }
    for (const char* file :
         {"prefs.sqlite.new", "prefs.sqlite.new-journal", "prefs.sqlite", "prefs.sqlite-wal"}) {
        moments.push_back(WhenFileReaches(file, 0));
    }
    for (size_t i = 0; i < moments.size(); ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        const KilledRun run({}, moments[i], FirstStart);
        CheckNextStart(run.dir.Path());
        // The start after the kill made a store that the next one finds.
        EXPECT_TRUE(std::filesystem::exists(run.dir / "prefs.sqlite"));
        CheckNextStart(run.dir.Path());
    }
}

}  // namespace
