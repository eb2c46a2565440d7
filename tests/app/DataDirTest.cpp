// The data folder as every command meets it: one that cannot be used is reported in one line
// with exit code 1, one that another game holds is refused, and looking at a saved state that
// does not exist makes nothing.
#include <sys/file.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/Files.h"
#include "support/Program.h"
#include "support/TempDir.h"

namespace {

// Passes when the run exits with code 1 and its error output holds exactly one line tagged [error]
// that contains `mentions`. The ASSERT on the count leaves this helper early, so errors[0] is not
// read from an empty list, but the calling test goes on.
void ExpectOneLineError(const test::Program::Result& result, const std::string& mentions) {
    EXPECT_EQ(result.exitCode, 1);
    // The window that shows the error too may log that it opened; the error is one line.
    std::vector<std::string> errors;
    for (const std::string& line : test::Lines(result.err)) {
        if (line.find("[error] ") != std::string::npos) {
            errors.push_back(line);
        }
    }
    ASSERT_EQ(errors.size(), 1u) << result.err;
    EXPECT_NE(errors[0].find(mentions), std::string::npos) << errors[0];
}

TEST(DataDirTest, AFolderThatCannotBeMadeIsReportedInOneLineByEveryCommand) {
    const test::TempDir temp;
    test::WriteFile(temp / "file", "in the way");
    struct Case {
        const char* name;
        std::string dir;
    };
    // Each of these paths fails for the superuser too, so this test needs no skip, unlike the one
    // on write permission.
    const std::vector<Case> cases = {
        {"a file in the way", (temp / "file").string()},
        {"below a file", (temp / "file" / "cashcrop").string()},
        {"a name over 255 bytes", (temp / std::string(300, 'x')).string()},
        {"under /proc", "/proc/cashcrop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectOneLineError(test::Program::Run({"sim", "--scene", "GameScene1", "--seconds", "1",
                                               "--data-dir", c.dir}),
                           c.dir);
    }
    const std::string dir = (temp / "file").string();
    ExpectOneLineError(test::Program::Run({"play", "--seconds", "1", "--data-dir", dir}), dir);
    ExpectOneLineError(test::Program::Run({"screenshot", "--scene", "GameScene1", "--out",
                                           (temp / "shot.png").string(), "--data-dir", dir}),
                       dir);
}

TEST(DataDirTest, AFolderWithoutTheRightToWriteIsReportedInOneLine) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "file permissions do not stop the superuser";
    }
    const test::TempDir temp;
    const std::filesystem::path dir = temp / "readonly";
    std::filesystem::create_directory(dir);
    // Read and execute rights still let the folder be entered and listed, so what fails is making
    // a file in it.
    std::filesystem::permissions(
        dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    ExpectOneLineError(test::Program::Run({"sim", "--seconds", "1", "--data-dir", dir.string()}),
                       dir.string());
}

// True once some process holds the lock of `dir`.
bool Held(const std::filesystem::path& dir) {
    // Opened without O_CREAT: until the game has made its lock file this fails and counts as not
    // held, and the probe adds nothing to the folder.
    const int fd = open((dir / "cashcrop.lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // A flock belongs to the open file description, so this fresh open competes with the game's
    // own. LOCK_NB makes a held lock fail at once instead of blocking the test.
    const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);  // lets go again at once if it was free
    return !free;
}

TEST(DataDirTest, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstEndsEvenByAKill) {
    const test::TempDir dir;
    // The long run keeps the folder taken while the other commands try it.
    test::Program first(
        {"sim", "--scene", "GameScene1", "--seconds", "100000", "--data-dir", dir.Path()});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The first game takes its lock some time after its process starts, so the test polls. The
    // deadline bounds the wait, and the ASSERT after it keeps a failed start from looking like a
    // missing refusal.
    while (!Held(dir.Path()) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(Held(dir.Path())) << "the first game never took the folder";

    // The list includes prefs show, so a command that just looks is refused as well.
    for (const std::vector<std::string>& second :
         {std::vector<std::string>{"sim", "--seconds", "1", "--data-dir", dir.Path()},
          std::vector<std::string>{"prefs", "reset", "--data-dir", dir.Path()},
          std::vector<std::string>{"prefs", "show", "--data-dir", dir.Path()}}) {
        SCOPED_TRACE(second[0] + " " + second[1]);
        ExpectOneLineError(test::Program::Run(second), "in use by another running game");
    }

    first.Kill();
    // The kernel drops a flock when the dead process's descriptors close, so a lock file still on
    // disk does not shut the next game out.
    const test::Program::Result after =
        test::Program::Run({"sim", "--seconds", "0.1", "--data-dir", dir.Path()});
    EXPECT_EQ(after.exitCode, 0) << "a killed game leaves no lock behind: " << after.err;
}

TEST(DataDirTest, PrefsCommandsOnAMissingFolderMakeNothing) {
    const test::TempDir temp;
    const std::filesystem::path dir = temp / "never" / "made";
    for (const char* command : {"show", "reset"}) {
        SCOPED_TRACE(command);
        const test::Program::Result result =
            test::Program::Run({"prefs", command, "--data-dir", dir.string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, "no saved state in " + dir.string() + "\n");
        // Checks the upper of the two missing levels, so a parent folder made on the way would be
        // caught too.
        EXPECT_FALSE(std::filesystem::exists(temp / "never"));
    }
}

}  // namespace
