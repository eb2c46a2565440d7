/*
 * Drives the analytics services end to end and reads back what reaches the disk. Events go through
 * the static service calls into the shared AnalyticsSink, which buffers them as lines of JSON in a
 * temporary directory, and AnalyticsLog::Read parses them again and counts the lines it had to
 * skip. A shared sink must be opened before the first event, and the buffer must be written, by a
 * flush or by closing the sink, before a read can see it. Time for the buffer comes from a fake
 * clock that tests move by hand.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <fstream>
#include <sstream>
#include <string>

#include "game/services/publisher/AnalyticsLog.h"
#include "game/services/publisher/AnalyticsSink.h"
#include "game/services/publisher/MobileAnalytics.h"
#include "game/services/publisher/SocialNetwork.h"
#include "game/services/publisher/Vorell.h"
#include "support/TempDir.h"

namespace {

using Publisher::AnalyticsLog;
using Publisher::AnalyticsSink;
using VorellSDK::Params;
using VorellSDK::Vorell;

// At namespace scope because the sink takes its clock as a plain function pointer, which cannot
// carry fixture state. The fixture's constructor sets it back to zero so that no test starts at
// the time another one left.
double fakeNow = 0.0;
double FakeClock() {
    return fakeNow;
}

// Gives an empty string for a file that does not exist as well as for an empty one, so comparing
// with "" means that nothing has been written yet, whichever of the two it is.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AnalyticsSinkTest : public ::testing::Test {
protected:
    AnalyticsSinkTest() { fakeNow = 0.0; }
    // The destructor's body runs before the members are destroyed, so the shared sink is let go
    // while dir still exists.
    ~AnalyticsSinkTest() override { AnalyticsSink::SetShared(nullptr); }

    // Replaces whatever clock the caller put in the options. A failed assertion in here returns
    // from this helper only, not from the test that called it.
    void OpenShared(AnalyticsSink::Options options = {}) {
        options.now = &FakeClock;
        AnalyticsSink::SetShared(AnalyticsSink::Open(dir.Path(), options));
        ASSERT_NE(AnalyticsSink::Shared(), nullptr);
    }
    [[nodiscard]] std::filesystem::path File() const { return dir / AnalyticsSink::kFileName; }

    test::TempDir dir;
};

TEST_F(AnalyticsSinkTest, EveryServiceWritesItsEventsAsLinesInOrderWithTypedParameters) {
    OpenShared();
    Vorell::Event("journey_completed", 3,
                  Params::New().Set("id", "001").Set("journey_duration", 62.0).Set("levelId", 3));
    Vorell::LevelStarted(2);
    Vorell::Event("opened_giftBox", 1, Params::New().Set("giftBoxType", "say \"hi\"\n"));
    // Must not reach the log: three vorell events, ad_impression and activate_app make up the five
    // lines expected below.
    Publisher::MobileAnalytics::LogEvent("dropped while collection is off");
    Publisher::MobileAnalytics::SetAnalyticsCollectionEnabled(true);
    Publisher::MobileAnalytics::LogEvent("ad_impression", Params::New().Set("value", 0.0125));
    // The switch is set through a static call and not through the fixture, so it is put back to
    // the state that the dropped event above relies on.
    Publisher::MobileAnalytics::SetAnalyticsCollectionEnabled(false);
    Publisher::SocialNetwork::ActivateApp();
    AnalyticsSink::Shared()->Flush();

    const AnalyticsLog log = AnalyticsLog::Read(dir.Path());
    ASSERT_EQ(log.events.size(), 5u);
    EXPECT_EQ(log.skippedLines, 0u);

    const auto& journey = log.events[0];
    EXPECT_EQ(journey["service"], "vorell");
    EXPECT_EQ(journey["name"], "journey_completed");
    EXPECT_EQ(journey["level"], 3);
    // Milliseconds since 1970, a value reached in September 2020. The fake clock stands at 0 here,
    // so the time in a line does not come from it.
    EXPECT_GT(journey["time"].get<int64_t>(), 1'600'000'000'000);
    std::vector<std::string> keys;
    for (const auto& [key, value] : journey["parameters"].items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "journey_duration", "levelId"}));
    EXPECT_TRUE(journey["parameters"]["id"].is_string());
    // 62.0 has to keep its decimal form in the file; written as 62 it would read back as an
    // integer.
    EXPECT_TRUE(journey["parameters"]["journey_duration"].is_number_float());
    EXPECT_TRUE(journey["parameters"]["levelId"].is_number_integer());

    EXPECT_EQ(log.events[1]["name"], "level_started");
    EXPECT_EQ(log.events[1]["level"], 2);
    EXPECT_TRUE(log.events[1]["parameters"].empty());
    // The line break in the value has to be escaped in the file. A raw one would split the event
    // over two lines, and neither half would parse.
    EXPECT_EQ(log.events[2]["parameters"]["giftBoxType"], "say \"hi\"\n");
    EXPECT_EQ(log.events[3]["service"], "mobile");
    EXPECT_TRUE(log.events[3]["level"].is_null());
    EXPECT_DOUBLE_EQ(log.events[3]["parameters"]["value"].get<double>(), 0.0125);
    EXPECT_EQ(log.events[4]["service"], "social");
    EXPECT_EQ(log.events[4]["name"], "activate_app");
}

TEST_F(AnalyticsSinkTest, ATornLastLineIsSkippedAndTheNextRunStartsOnANewLine) {
    OpenShared();
    Vorell::Event("found_giftBox", 1);
    Vorell::Event("lost_giftBox", 1);
    AnalyticsSink::SetShared(nullptr);  // closing writes the buffer
    {
        // A kill in the middle of a write leaves part of a line at the end.
        std::ofstream file(File(), std::ios::app | std::ios::binary);
        // Ends without a line break, so whatever is appended next would land on the same line.
        file << R"({"time":1,"service":"vorell","name":"clicked_)";
    }
    AnalyticsLog log = AnalyticsLog::Read(dir.Path());
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.skippedLines, 1u);

    // Opening again has to end the torn line first. Otherwise clicked_map would be joined to it
    // and both would be skipped, leaving two events instead of three.
    OpenShared();
    Vorell::Event("clicked_map", 1);
    AnalyticsSink::Shared()->Flush();
    log = AnalyticsLog::Read(dir.Path());
    ASSERT_EQ(log.events.size(), 3u);
    EXPECT_EQ(log.events[2]["name"], "clicked_map");
    // The torn line stays in the file, so it is still counted once.
    EXPECT_EQ(log.skippedLines, 1u);
}

TEST_F(AnalyticsSinkTest, AKilledGameLosesOnlyItsUnwrittenLines) {
    // The sink runs in a child process because SIGKILL ends a whole process. The directory was
    // made before the fork, so parent and child use the same path.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        OpenShared();
        for (int i = 0; i < 3; ++i) {
            Vorell::Event("unlocked_field", 1, Params::New().Set("id", i));
        }
        AnalyticsSink::Shared()->Flush();
        Vorell::Event("lost_in_the_buffer", 1);
        // SIGKILL cannot be caught and runs no destructors, so nothing gets a chance to write the
        // buffered event or to clean up the directory the parent is about to read.
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const AnalyticsLog log = AnalyticsLog::Read(dir.Path());
    ASSERT_EQ(log.events.size(), 3u);
    EXPECT_EQ(log.skippedLines, 0u);
    EXPECT_EQ(log.events[2]["parameters"]["id"], 2);
}

TEST_F(AnalyticsSinkTest, AFullFileIsRotatedBetweenWholeLines) {
    OpenShared({.rotateBytes = 1000});
    constexpr int kEvents = 60;
    for (int i = 0; i < kEvents; ++i) {
        Vorell::Event("unlocked_field", 1, Params::New().Set("id", i));
        // Flushing after each event keeps every write to a single line, so the size limit is met
        // one line at a time.
        AnalyticsSink::Shared()->Flush();
    }
    ASSERT_TRUE(std::filesystem::exists(dir / AnalyticsSink::kRotatedFileName));
    EXPECT_LE(std::filesystem::file_size(File()), 1000u);
    EXPECT_LE(std::filesystem::file_size(dir / AnalyticsSink::kRotatedFileName), 1000u);

    // The two files hold the newest events, every line whole, in order.
    const AnalyticsLog log = AnalyticsLog::Read(dir.Path());
    EXPECT_EQ(log.skippedLines, 0u);
    ASSERT_GT(log.events.size(), 5u);
    ASSERT_LT(log.events.size(), static_cast<size_t>(kEvents));
    // The survivors must be the last ones sent. With 20 events left, first is 40 and the ids have
    // to run from 40 to 59 without a gap.
    const int first = kEvents - static_cast<int>(log.events.size());
    for (size_t i = 0; i < log.events.size(); ++i) {
        EXPECT_EQ(log.events[i]["parameters"]["id"], first + static_cast<int>(i));
    }
}

TEST_F(AnalyticsSinkTest, TheBufferIsWrittenTwoSecondsAfterItsOldestLineOrWhenFull) {
    OpenShared({.bufferBytes = 400, .flushSeconds = 2.0});
    AnalyticsSink& sink = *AnalyticsSink::Shared();
    Vorell::Event("found_giftBox", 1);
    fakeNow = 1.9;
    // A second line at 1.9 must not restart the wait: the flush is due at 2.0, counted from the
    // first line at 0.0.
    Vorell::Event("lost_giftBox", 1);
    sink.FlushIfDue();
    EXPECT_EQ(FileText(File()), "");
    fakeNow = 2.0;
    sink.FlushIfDue();
    EXPECT_EQ(AnalyticsLog::Read(dir.Path()).events.size(), 2u);
    EXPECT_EQ(sink.pendingBytes(), 0u);

    // The next line starts a new wait.
    fakeNow = 3.0;
    Vorell::Event("clicked_map", 1);
    // The wait runs from the line at 3.0, so it ends at 5.0 and nothing is due yet. Counted from
    // the last flush at 2.0 it would have ended at 4.0.
    fakeNow = 4.9;
    sink.FlushIfDue();
    EXPECT_EQ(AnalyticsLog::Read(dir.Path()).events.size(), 2u);

    // A line that does not fit writes the whole lines before it first.
    for (int i = 0; i < 10; ++i) {
        Vorell::Event("closed_map", 1);
    }
    const size_t written = AnalyticsLog::Read(dir.Path()).events.size();
    EXPECT_GT(written, 3u);
    sink.Flush();
    EXPECT_EQ(AnalyticsLog::Read(dir.Path()).events.size(), 13u);
}

}  // namespace
