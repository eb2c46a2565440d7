/*
 * Checks logging through two outlets: a capture object that collects lines in memory while it
 * lives, and a log file chosen by Log::Init. The threshold applies to the file but not to the
 * captures. A test that opens a file calls Init again with nullopt, which lets go of it before the
 * content is checked.
 */
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(LogCapture, RecordsEveryLevelWithItsTextWhateverTheThreshold) {
    // The test run sets CASHCROP_LOG_LEVEL=warn; debug lines must still be captured.
    LogCapture capture;
    Log::Debug("-----> CurrentLevel Set : {}", 3);
    // Without arguments the text is not treated as a format string, so braces in it do no harm.
    Log::Info("plain text with {braces} kept verbatim");
    Log::Warn("warn {}", "line");
    Log::Error(std::string("error line"));

    const std::vector<LogCapture::Line> lines = capture.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, LogLevel::Debug);
    EXPECT_EQ(lines[0].text, "-----> CurrentLevel Set : 3");
    EXPECT_EQ(lines[1].level, LogLevel::Info);
    EXPECT_EQ(lines[1].text, "plain text with {braces} kept verbatim");
    EXPECT_EQ(lines[2].level, LogLevel::Warn);
    EXPECT_EQ(lines[2].text, "warn line");
    EXPECT_EQ(lines[3].level, LogLevel::Error);
    EXPECT_TRUE(capture.Contains("error line"));
    // Count goes by lines that contain the text: "warn line" and "error line".
    EXPECT_EQ(capture.Count("line"), 2);
}

TEST(LogCapture, NestedCapturesBothSeeLinesAndStopWhenDestroyed) {
    LogCapture outer;
    {
        // The inner capture ends with this block, while the outer one goes on collecting.
        LogCapture inner;
        Log::Info("both");
        EXPECT_EQ(inner.Texts(), std::vector<std::string>{"both"});
    }
    Log::Info("outer only");
    EXPECT_EQ(outer.Texts(), (std::vector<std::string>{"both", "outer only"}));
    outer.Clear();
    EXPECT_TRUE(outer.Lines().empty());
}

TEST(Log, InitWithAFileAppendsLinesAtOrAboveTheThreshold) {
    const test::TempDir dir;
    const auto file = dir / "cashcrop.log";
    Log::Init(file);
    Log::Error("written to the file {}", 42);
    Log::Debug("below the threshold");
    Log::Init(std::nullopt);  // releases the file

    const std::string text = test::ReadFile(file);
    EXPECT_NE(text.find("written to the file 42"), std::string::npos);
    EXPECT_EQ(text.find("below the threshold"), std::string::npos);
}

TEST(Log, AnUnwritableLogFileIsReportedAndLoggingGoesOn) {
    const test::TempDir dir;
    // A plain file stands where the path needs a folder, so opening the log must fail whatever
    // rights the test runs with.
    test::WriteFile(dir / "not-a-folder", "x");
    // The capture has to exist before Init, because the complaint is logged during that call.
    LogCapture capture;
    Log::Init(dir / "not-a-folder" / "cashcrop.log");
    Log::Info("still logging");
    Log::Init(std::nullopt);
    EXPECT_EQ(capture.Count("Cannot open the log file"), 1);
    EXPECT_TRUE(capture.Contains("still logging"));
}

}  // namespace
}  // namespace engine
