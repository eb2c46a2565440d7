/*
 * Exercises the preference store through its static interface and, from outside, through raw
 * SQLite connections and direct changes to its files. Writes land in memory first and reach the
 * disk through CommitFrame, Save or Close, so a test shows persistence by closing and reopening
 * before it reads. The store is shared by the whole process, which is why each test has its own
 * folder and closes the store at its end. Crashes are played in a child process that exits without
 * cleanup, after which the parent opens what was left behind.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    // Runs before dir_ is destroyed, so the store lets go of its file first. Some tests arrive
    // here with no store open, so Close must accept that too.
    void TearDown() override { Prefs::Close(); }

    // Closing drops the values held in memory, so later reads show what the disk holds. It also
    // writes pending changes, so a test need not commit first. A failed assertion here leaves this
    // helper but not the calling test.
    void Reopen() const {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(dir_.Path()));
    }

    [[nodiscard]] std::filesystem::path File() const { return dir_ / "prefs.sqlite"; }

    // Paths beside the store that start with "prefs.sqlite.corrupt-".
    [[nodiscard]] std::vector<std::filesystem::path> Asides() const {
        std::vector<std::filesystem::path> found;
        for (const auto& item : std::filesystem::directory_iterator(dir_.Path())) {
            if (item.path().filename().string().starts_with("prefs.sqlite.corrupt-")) {
                found.push_back(item.path());
            }
        }
        // Directory order is unspecified. Sorting puts a moved store before its own "-wal" or
        // "-journal" file, as a name sorts before its longer forms; the tests rely on the first
        // entry being the store.
        std::sort(found.begin(), found.end());
        return found;
    }

    test::TempDir dir_;
};

// Uses a connection of its own, so a file can be given contents that Prefs would not write. SQLite
// creates the file if it is absent.
void Sql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(PrefsTest, ValuesOfEveryTypeSurviveCloseAndOpen) {
    const test::TempDir parent;
    const auto nested = parent / "cashcrop" / "data";
    ASSERT_TRUE(Prefs::Open(nested));  // creates the folders
    Prefs::SetInt("CurrentLevel", 7);
    Prefs::SetInt("min", std::numeric_limits<int32_t>::min());
    Prefs::SetInt("max", std::numeric_limits<int32_t>::max());
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetFloat("negativeZero", -0.f);
    Prefs::SetString("User_Journey-Latest_Report", "Journey_3_Completed");
    Prefs::SetString("empty", "");
    Prefs::SetString("unicode", "p\xC3\xA9trole \xF0\x9F\x8C\xBE");
    Prefs::Close();
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 0) << "a closed store reads as empty";

    ASSERT_TRUE(Prefs::Open(nested));
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 7);
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    // Negative zero equals zero, so a plain comparison would not notice a lost sign. The default
    // is positive, so a missing key fails here as well.
    EXPECT_TRUE(std::signbit(Prefs::GetFloat("negativeZero", 1.f)));
    EXPECT_EQ(Prefs::GetString("User_Journey-Latest_Report"), "Journey_3_Completed");
    // An absent string key also reads as "", so HasKey is what tells a stored empty text from
    // none.
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("unicode"), "p\xC3\xA9trole \xF0\x9F\x8C\xBE");

    const std::vector<PrefEntry> entries = Prefs::Entries();
    ASSERT_EQ(entries.size(), 8u);
    // Capitals sort before small letters, so "CurrentLevel" leads and "User_Journey-Latest_Report"
    // comes before "empty".
    EXPECT_EQ(entries.front().key, "CurrentLevel");  // sorted by key
    EXPECT_EQ(TypeOf(entries.front().value), PrefType::Int);
    EXPECT_EQ(entries.back().key, "volume");
    EXPECT_EQ(TypeName(TypeOf(entries.back().value)), "float");
}

TEST_F(PrefsTest, AbsentKeysAndKeysOfAnotherTypeReadAsTheDefault) {
    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    Prefs::SetInt("anInt", 5);
    Prefs::SetFloat("aFloat", 2.5f);
    Prefs::SetString("aString", "text");

    EXPECT_EQ(Prefs::GetInt("absent"), 0);
    EXPECT_EQ(Prefs::GetInt("absent", 1), 1);
    EXPECT_EQ(Prefs::GetInt("ActiveSkinIndex", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("absent"), 0.f);
    EXPECT_EQ(Prefs::GetString("absent"), "");
    EXPECT_EQ(Prefs::GetString("absent", "fallback"), "fallback");
    EXPECT_FALSE(Prefs::HasKey("absent"));

    // A value is not converted to the type asked for: the stored int 5 read as a float gives the
    // default 9, not 5. The differing defaults make a conversion visible.
    EXPECT_EQ(Prefs::GetInt("aString", -3), -3);
    EXPECT_EQ(Prefs::GetInt("aFloat", -3), -3);
    EXPECT_EQ(Prefs::GetFloat("anInt", 9.f), 9.f);
    EXPECT_EQ(Prefs::GetString("anInt", "d"), "d");
}

TEST_F(PrefsTest, SettingAnotherTypeReplacesTheKeyOnDiskToo) {
    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    Prefs::SetInt("key", 5);
    // Puts the int row on disk first, so the string has to replace a stored row and not just a
    // value in memory.
    Prefs::CommitFrame();
    Prefs::SetString("key", "five");
    Reopen();
    EXPECT_EQ(Prefs::GetInt("key", -1), -1);
    EXPECT_EQ(Prefs::GetString("key"), "five");
    EXPECT_EQ(Prefs::Entries().size(), 1u);
}

TEST_F(PrefsTest, KeysAreCaseSensitive) {
    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    Prefs::SetInt("PlayerMoney", 1);
    Prefs::SetInt("playermoney", 2);
    Prefs::SetInt("PLAYERMONEY", 3);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("PlayerMoney"), 1);
    EXPECT_EQ(Prefs::GetInt("playermoney"), 2);
    EXPECT_EQ(Prefs::GetInt("PLAYERMONEY"), 3);
    EXPECT_FALSE(Prefs::HasKey("Playermoney"));
}

TEST_F(PrefsTest, DeletesPersist) {
    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    Prefs::SetInt("PlayerMoney", 100);
    Prefs::SetInt("bankCredit", 50);
    Prefs::SetInt("petrol", 2);
    // Commits the three keys so that the deletes below have rows on disk to remove.
    Prefs::CommitFrame();

    // Stored then deleted in one frame, as the level-end balance reset does.
    Prefs::SetInt("PlayerMoney", 0);
    // The later operation on a key wins within a frame: if the write of 0 were saved after the
    // delete, the key would be back on reopening. Deleting a key that was never stored is
    // accepted.
    Prefs::DeleteKey("PlayerMoney");
    Prefs::DeleteKey("neverStored");
    EXPECT_FALSE(Prefs::HasKey("PlayerMoney"));
    EXPECT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("PlayerMoney"));
    EXPECT_EQ(Prefs::GetInt("bankCredit"), 50);

    // A full wipe, then a write in the same frame: only the write survives.
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("bankCredit"));
    Prefs::SetInt("CurrentLevel", 2);
    EXPECT_TRUE(Prefs::Save());
    Reopen();
    ASSERT_EQ(Prefs::Entries().size(), 1u);
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 2);
}

TEST_F(PrefsTest, AFrameCommitsOnceWhateverTheNumberOfWrites) {
    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    const uint64_t before = Prefs::CommitCount();
    // Makes 800 writes to 21 keys. The last round to touch "remainMoney0" is i = 380 and the last
    // for "remainMoney19" is i = 399, which are the values expected after reopening.
    for (int32_t i = 0; i < 400; ++i) {
        Prefs::SetInt("remainMoney" + std::to_string(i % 20), i);
        Prefs::SetInt("PlayerMoney", i);
    }
    Prefs::CommitFrame();
    EXPECT_EQ(Prefs::CommitCount(), before + 1);

    Prefs::CommitFrame();
    EXPECT_EQ(Prefs::CommitCount(), before + 1) << "a frame without writes commits nothing";

    Prefs::SetInt("PlayerMoney", 399);  // the value it already has
    Prefs::CommitFrame();
    EXPECT_EQ(Prefs::CommitCount(), before + 1) << "rewriting a stored value changes nothing";

    Reopen();
    EXPECT_EQ(Prefs::GetInt("PlayerMoney"), 399);
    EXPECT_EQ(Prefs::GetInt("remainMoney19"), 399);
    EXPECT_EQ(Prefs::GetInt("remainMoney0"), 380);
}

TEST_F(PrefsTest, KeysAndValuesAreStoredVerbatim) {
    // Each text serves as both key and value. Quotes, comment marks and parameter names would
    // change a statement pasted together from text, so they must travel as data. The text with a
    // nul is built with its length, 8 + 1 + 3 = 12, because a plain literal would end at the nul.
    const std::vector<std::string> texts = {
        "it's",
        "\"quoted\"",
        "x'); DROP TABLE prefs; --",
        "' OR 1=1 --",
        "?1 :key @value $v",
        "percent % and _ underscore",
        "back\\slash",
        std::string("embedded\0nul", 12),
        "line\nbreak",
        "",
    };
    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    for (const std::string& text : texts) {
        Prefs::SetString(text, text);
    }
    Reopen();
    // An equal count shows that no two keys were merged, as could happen if one were cut short.
    EXPECT_EQ(Prefs::Entries().size(), texts.size());
    for (const std::string& text : texts) {
        // The fallback differs from all the texts, so a lost empty string cannot pass for a stored
        // one.
        EXPECT_EQ(Prefs::GetString(text, "absent"), text) << "key: " << text;
    }
}

// One way to spoil a store: damage leaves the file at the given path in a bad state with no store
// open, and name labels the case.
struct DamagedFile {
    const char* name;
    void (*damage)(const std::filesystem::path& file);
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// parameter would be shown as raw bytes.
void PrintTo(const DamagedFile& damaged, std::ostream* out) {
    *out << damaged.name;
}

// The bytes follow a formula, so each run sees the same file. They begin with 0 and 138, which is
// not how an SQLite file starts. The false journal beside it must move along with the file.
void FillWithGarbage(const std::filesystem::path& file) {
    std::string bytes;
    for (int i = 0; i < 5000; ++i) {
        bytes.push_back(static_cast<char>((i * 7919) % 251));
    }
    test::WriteFile(file, bytes);
    test::WriteFile(file.string() + "-wal", "not a journal either");
}

// Builds a real store and cuts it, so the beginning is still valid while the pages it refers to
// are gone. The size check makes sure that more than half of the file is lost.
void Truncate(const std::filesystem::path& file) {
    ASSERT_TRUE(Prefs::Open(file.parent_path()));
    for (int i = 0; i < 3000; ++i) {
        Prefs::SetInt("isOpened" + std::to_string(i), i);
    }
    Prefs::Close();  // checkpoints the journal into the file
    ASSERT_GT(std::filesystem::file_size(file), 16384u);
    std::filesystem::resize_file(file, 8192);
}

// Leaves a sound database whose table has the right name but other columns, so SQLite opens it
// without complaint and the damage shows only in the schema.
void GiveForeignSchema(const std::filesystem::path& file) {
    Sql(file, "CREATE TABLE prefs(name, number); INSERT INTO prefs VALUES('a', 1);");
}

class UnreadablePrefsTest : public PrefsTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(UnreadablePrefsTest, IsMovedAsideAndTheGameStartsFromDefaults) {
    GetParam().damage(File());
    // Read before Open, which moves the file away.
    const std::string damagedBytes = test::ReadFile(File());

    // Has to exist before Open for the error logged there to be caught.
    LogCapture capture;
    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    EXPECT_TRUE(Prefs::Entries().empty());
    EXPECT_EQ(Prefs::GetInt("CurrentLevel", 1), 1);

    std::vector<std::filesystem::path> asides = Asides();
    ASSERT_FALSE(asides.empty());
    const std::filesystem::path aside = asides.front();
    // Compares inside EXPECT_TRUE so that a failure does not print the whole binary file.
    EXPECT_TRUE(test::ReadFile(aside) == damagedBytes) << "the damaged file is kept as it was";
    if (std::string(GetParam().name) == "Garbage") {
        EXPECT_EQ(test::ReadFile(aside.string() + "-wal"), "not a journal either");
    }

    // The loss is reported as one error that names both the store's path and the place where the
    // old file now lies.
    int errors = 0;
    for (const LogCapture::Line& line : capture.Lines()) {
        if (line.level == LogLevel::Error) {
            ++errors;
            EXPECT_NE(line.text.find(File().string()), std::string::npos) << line.text;
            EXPECT_NE(line.text.find(aside.string()), std::string::npos) << line.text;
        }
    }
    EXPECT_EQ(errors, 1);

    // The fresh store is a working one.
    Prefs::SetInt("CurrentLevel", 4);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 4);
    // An unchanged count shows that the fresh store was accepted on reopening and not moved aside
    // in its turn.
    EXPECT_EQ(Asides().size(), asides.size());
}

// SQLite takes a file of no bytes for a new, empty database, so it raises no error of its own
// here; the test still expects the file to be moved aside.
void MakeEmpty(const std::filesystem::path& file) {
    test::WriteFile(file, "");
}

// One byte is too short for SQLite's 100-byte header, although it matches the header's first
// letter.
void MakeOneByte(const std::filesystem::path& file) {
    test::WriteFile(file, "S");
}

// The last argument turns each case's name into the end of the test's name, so names must be
// unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Damage, UnreadablePrefsTest,
                         ::testing::Values(DamagedFile{"Garbage", FillWithGarbage},
                                           DamagedFile{"Truncated", Truncate},
                                           DamagedFile{"ForeignSchema", GiveForeignSchema},
                                           DamagedFile{"Empty", MakeEmpty},
                                           DamagedFile{"OneByte", MakeOneByte}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PrefsTest, AKilledProcessKeepsEveryCommittedFrame) {
    const std::filesystem::path dir = dir_.Path();
    // The block runs in a child process. _Exit skips destructors and exit handlers, so nothing
    // closes the store, which would have saved "lastFrame". The parent has no store open at this
    // point, as an SQLite connection must not be carried across a fork.
    EXPECT_EXIT(
        {
            Prefs::Open(dir);
            Prefs::SetInt("committed", 1);
            Prefs::CommitFrame();
            Prefs::SetInt("lastFrame", 2);  // never committed
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::GetInt("committed"), 1);
    EXPECT_FALSE(Prefs::HasKey("lastFrame"));
}

// A process killed inside a transaction of the rollback journal leaves a hot "-journal"
// beside the file: the pages it changed are only undone by the next connection that writes.
void KillInsideARollbackJournalTransaction(const std::filesystem::path& file) {
    // Needs a closed store that already has its table. A cache of one page makes SQLite write
    // changed pages to the file before the commit, and 2000 rows are enough to force that, so the
    // file itself is left half changed and the journal holds the old pages.
    EXPECT_EXIT(
        {
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            sqlite3_exec(db,
                         "PRAGMA journal_mode=DELETE; PRAGMA cache_size=1; BEGIN;"
                         "UPDATE prefs SET value = 999 WHERE key = 'PlayerMoney';"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                         "WHERE i < 2000) INSERT INTO prefs SELECT 'k' || i, 1, i FROM n;",
                         nullptr, nullptr, nullptr);
            std::_Exit(0);  // the transaction is never committed or rolled back
        },
        ::testing::ExitedWithCode(0), "");
    // Without a journal left behind, the tests that call this would pass without meeting the case
    // they are about.
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-journal"));
}

TEST_F(PrefsTest, AHotJournalBesideAnIntactStoreIsRolledBackAndSavingGoesOn) {
    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    Prefs::SetInt("PlayerMoney", 10);
    Prefs::Close();
    KillInsideARollbackJournalTransaction(File());

    LogCapture capture;
    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    EXPECT_EQ(Prefs::GetInt("PlayerMoney"), 10) << "the unfinished transaction is undone";
    // "k1" is the first row the killed transaction inserted, so its absence shows that inserts
    // were undone as well as the update.
    EXPECT_FALSE(Prefs::HasKey("k1"));
    EXPECT_TRUE(Asides().empty()) << "an intact store stays where it is";
    EXPECT_EQ(capture.Count("will not be saved"), 0);

    // A store could be readable after the crash and still refuse writes, so a save and a reopen
    // follow.
    Prefs::SetInt("PlayerMoney", 11);
    EXPECT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("PlayerMoney"), 11);
}

TEST_F(PrefsTest, AStoreKilledWhileBeingCreatedStartsFreshAndSaves) {
    // The very first start dies while it writes the empty table.
    EXPECT_EXIT(
        {
            sqlite3* db = nullptr;
            sqlite3_open(File().c_str(), &db);
            sqlite3_exec(db,
                         "PRAGMA cache_size=1; BEGIN;"
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
                         "NULL, value);"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                         "WHERE i < 2000) INSERT INTO prefs SELECT 'k' || i, 1, i FROM n;",
                         nullptr, nullptr, nullptr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");

    // The rows written by the child were never committed, so none may appear. The test leaves open
    // whether the old file is rolled back or moved aside; what counts is an empty store that
    // saves.
    LogCapture capture;
    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    EXPECT_TRUE(Prefs::Entries().empty());
    EXPECT_EQ(capture.Count("will not be saved"), 0);
    Prefs::SetInt("CurrentLevel", 2);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 2);
}

TEST_F(PrefsTest, AStoreThatCannotBeWrittenIsMovedAsideWithItsSideFiles) {
    // The superuser can write to a read-only file, so the condition set up below would not arise.
    if (geteuid() == 0) {
        GTEST_SKIP() << "file permissions do not stop the superuser";
    }
    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    Prefs::SetInt("PlayerMoney", 10);
    Prefs::Close();
    KillInsideARollbackJournalTransaction(File());
    // With the file read-only, SQLite cannot roll the journal back. The folder stays writable, so
    // the files can still be renamed and a new store made.
    std::filesystem::permissions(File(), std::filesystem::perms::owner_read);

    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    const std::vector<std::filesystem::path> asides = Asides();
    ASSERT_EQ(asides.size(), 2u);  // the file and its journal
    // The journal must keep the store's new name plus its suffix, because SQLite finds a journal
    // by that name; apart, the old pages could not be restored.
    EXPECT_EQ(asides[1].string(), asides[0].string() + "-journal");
    Prefs::SetInt("CurrentLevel", 3);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 3);
}

TEST_F(PrefsTest, AFailedCommitIsLoggedOnceKeptInMemoryAndRetried) {
    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    Prefs::SetInt("CurrentLevel", 1);
    Prefs::CommitFrame();
    const uint64_t before = Prefs::CommitCount();

    // Another connection holds the write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write
    // and leave the commits below unhindered.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture capture;
    Prefs::SetInt("CurrentLevel", 2);
    Prefs::CommitFrame();
    Prefs::SetInt("bankCredit", 30);
    Prefs::CommitFrame();
    EXPECT_EQ(Prefs::CommitCount(), before);
    // Two frames fail but one message is logged, so a lasting fault does not fill the log frame
    // after frame.
    EXPECT_EQ(capture.Count("cannot save"), 1);
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 2);
    EXPECT_FALSE(Prefs::Save());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No new write precedes this commit: the changes of both failed frames are still pending and
    // go out together, which is why the count rises by one.
    Prefs::CommitFrame();
    EXPECT_EQ(Prefs::CommitCount(), before + 1);
    EXPECT_EQ(capture.Count("works again"), 1);

    Reopen();
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 2);
    EXPECT_EQ(Prefs::GetInt("bankCredit"), 30);
}

TEST_F(PrefsTest, InMemoryStoreBehavesLikeAFileButKeepsNothing) {
    Prefs::OpenInMemory();
    Prefs::SetInt("petrol", 3);
    Prefs::SetInt("petrol", 4);
    Prefs::DeleteKey("petrol");
    Prefs::SetString("User_Journey-Latest_Report", "Journey_1_Started");
    Prefs::CommitFrame();
    // The exact number, not a difference from an earlier count, also expects a newly opened store
    // to count from zero.
    EXPECT_EQ(Prefs::CommitCount(), 1u);
    EXPECT_FALSE(Prefs::HasKey("petrol"));
    EXPECT_EQ(Prefs::GetString("User_Journey-Latest_Report"), "Journey_1_Started");
    EXPECT_TRUE(Prefs::Save());

    Prefs::Close();
    // Opening again must give an empty store, not the one that was just closed.
    Prefs::OpenInMemory();
    EXPECT_TRUE(Prefs::Entries().empty());
}

TEST_F(PrefsTest, WithoutAnOpenStoreWritesStayInMemoryAndAreNotSaved) {
    LogCapture capture;
    Prefs::SetInt("CurrentLevel", 3);
    Prefs::SetInt("ReachedLevel", 3);
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 3);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Prefs::CommitCount(), 0u);
    // Two writes without a store give one message, while the values stay readable and Save reports
    // failure.
    EXPECT_EQ(capture.Count("no store is open"), 1);
}

}  // namespace
}  // namespace engine
