/*
 * Checks that user settings survive a save and a load, and that a bad file never stops the load. A
 * missing file gives the defaults silently, an unreadable document gives the defaults with one log
 * line, and a single bad entry loses only itself. Each test works on a file in its own temporary
 * folder, and a LogCapture created just before the call collects what the call logs.
 */
#include "engine/settings/UserSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class UserSettingsTest : public ::testing::Test {
protected:
    void Write(const std::string& text) const {
        std::filesystem::create_directories(file_.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before a test loads it.
        std::ofstream(file_) << text;
    }
    [[nodiscard]] std::string Read() const {
        std::ifstream in(file_);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    test::TempDir dir_;
    // Built from dir_, which must therefore be declared first. The cashcrop folder is not created
    // here, so a test that does not call Write() starts without file and folder.
    std::filesystem::path file_ = dir_.Path() / "cashcrop" / "settings.json";
};

TEST_F(UserSettingsTest, MissingFileGivesTheDefaultsWithoutAWord) {
    LogCapture log;
    EXPECT_EQ(UserSettingsFile::Load(file_), UserSettings{});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UserSettingsTest, WhatIsSavedIsReadBackAndNoTemporaryFileStays) {
    UserSettings chosen;
    // 0.25 is exact in binary, so it can come back from the text equal to the last bit, as the
    // comparison needs.
    chosen.musicVolume = 0.25f;
    chosen.effectsVolume = 0.0f;
    chosen.haptics = false;
    chosen.msaaSamples = 2;
    chosen.fullscreen = true;
    chosen.window = WindowPlacement{-40, 30, 500, 900};
    ASSERT_TRUE(UserSettingsFile::Save(file_, chosen));  // makes the missing folder too
    EXPECT_EQ(UserSettingsFile::Load(file_), chosen);
    EXPECT_FALSE(std::filesystem::exists(file_.string() + ".tmp"));

    chosen.musicVolume = 1.0f;
    ASSERT_TRUE(UserSettingsFile::Save(file_, chosen));  // over the old file
    EXPECT_EQ(UserSettingsFile::Load(file_).musicVolume, 1.0f);
}

TEST_F(UserSettingsTest, AFileThatIsNotJsonGivesTheDefaultsWithOneLine) {
    // The first two texts do not parse. The last two are valid JSON but not objects, and are
    // treated the same way.
    for (const char* text : {"{\"musicVolume\": 0.5", "", "[1, 2]", "\"loud\""}) {
        SCOPED_TRACE(text);
        Write(text);
        LogCapture log;
        EXPECT_EQ(UserSettingsFile::Load(file_), UserSettings{});
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Texts()[0].find(file_.string()), std::string::npos);
    }
}

// One bad entry keeps its default and is named; the good entries beside it are kept.
TEST_F(UserSettingsTest, ABadEntryKeepsItsDefaultAndTheRestIsRead) {
    struct Case {
        const char* entry;
        const char* badValue;
    };
    // A value needs the right type as well as the right range: 4.0 is refused as a sample count
    // although it is whole, and 1 does not pass for true. A window is taken whole or not at all,
    // so one without a height is dropped.
    const Case cases[] = {
        {"musicVolume", "1.5"},
        {"musicVolume", "\"loud\""},
        {"effectsVolume", "-0.1"},
        {"haptics", "1"},
        {"msaaSamples", "3"},
        {"msaaSamples", "4.0"},
        {"fullscreen", "\"yes\""},
        {"window", "[0, 0]"},
        {"window", R"({"x": 0, "y": 0, "width": 0, "height": 10})"},
        {"window", R"({"x": 0, "y": 0, "width": 10})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " = " + c.badValue);
        // The good entry must differ from the one under test, so haptics is paired with
        // fullscreen. The first case writes {"haptics": false, "musicVolume": 1.5}.
        const std::string good =
            std::string(c.entry) == "haptics" ? R"("fullscreen": true)" : R"("haptics": false)";
        Write("{" + good + ", \"" + c.entry + "\": " + c.badValue + "}");
        LogCapture log;
        const UserSettings read = UserSettingsFile::Load(file_);
        EXPECT_EQ(read.window, std::nullopt);
        EXPECT_EQ(read.musicVolume, UserSettings{}.musicVolume);
        EXPECT_EQ(read.effectsVolume, UserSettings{}.effectsVolume);
        EXPECT_EQ(read.msaaSamples, UserSettings{}.msaaSamples);
        EXPECT_TRUE(std::string(c.entry) == "haptics" ? read.fullscreen : !read.haptics);
        // Exactly one line per bad entry, which has to name both the file and the entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Texts()[0].find(file_.string()), std::string::npos);
        EXPECT_NE(log.Texts()[0].find(c.entry), std::string::npos);
    }
}

TEST_F(UserSettingsTest, AFolderThatCannotBeMadeFailsTheSaveAndKeepsNothing) {
    // A plain file takes the name the folder needs, so the folder cannot be created. Save()
    // reports this by returning false and logging one line.
    std::ofstream(dir_.Path() / "cashcrop") << "a file in the way";
    LogCapture log;
    EXPECT_FALSE(UserSettingsFile::Save(file_, UserSettings{}));
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace engine
