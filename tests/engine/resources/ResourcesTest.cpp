/*
 * Checks how settings and other JSON files are found under the assets folder and what is reported
 * when one cannot be used. Each test writes files into a temporary folder that the fixture has
 * made the root, then loads them by name or relative path. A file that does not exist gives an
 * empty optional, while one that is there but unusable throws an AssetError naming it. The root
 * and the environment variable belong to the whole process, so the fixture sets both before a test
 * and puts them back afterwards.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/resources/AssetError.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // The variable takes precedence over SetRoot(), so it has to be removed or the tests would
    // read the folder it names. Its value is copied into a string first, because the pointer from
    // getenv may not stay valid once the environment changes.
    void SetUp() override {
        if (const char* value = std::getenv("CASHCROP_ASSETS")) {
            savedVariable_ = value;
        }
        unsetenv("CASHCROP_ASSETS");
        std::filesystem::create_directories(assets_ / "settings");
        Resources::SetRoot(assets_.Path());
    }
    // The optional tells a variable that was unset from one that was set to an empty text, and
    // each is restored as it was. This runs after a failed assertion too, so a failing test does
    // not pass its root on to the next.
    void TearDown() override {
        if (savedVariable_) {
            setenv("CASHCROP_ASSETS", savedVariable_->c_str(), 1);
        } else {
            unsetenv("CASHCROP_ASSETS");
        }
        Resources::SetRoot("assets");
    }

    void Write(const std::filesystem::path& relative, const std::string& text) const {
        std::filesystem::create_directories((assets_ / relative).parent_path());
        test::WriteFile(assets_ / relative, text);
    }

    // The AssetError message `load` throws, or "no error".
    template <typename Load>
    static std::string ErrorOf(Load load) {
        // Only AssetError becomes text. Any other exception goes on to GoogleTest and fails the
        // test, so "no error" means that the load returned normally.
        try {
            (void)load();
        } catch (const AssetError& error) {
            return error.what();
        }
        return "no error";
    }

    test::TempDir assets_;
    std::optional<std::string> savedVariable_;
};

TEST_F(ResourcesTest, SettingsAreLoadedByNameAndAMissingOneIsNone) {
    Write("settings/GameSettings.json", R"({"IsUsingLevelScene": true})");
    const std::optional<nlohmann::json> settings = Resources::LoadSettings("GameSettings");
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ((*settings)["IsUsingLevelScene"], true);

    EXPECT_FALSE(Resources::LoadSettings("GameConfigs").has_value());
    EXPECT_FALSE(Resources::LoadSettings("gamesettings").has_value()) << "names are exact";
    EXPECT_FALSE(Resources::LoadJson("levels/GameScene1.json").has_value());
}

TEST_F(ResourcesTest, MalformedJsonNamesTheFileAndThePosition) {
    Write("settings/GameSettings.json", "{\n  \"IsUsingLevelScene\": tru,\n}\n");
    const std::string file = (assets_ / "settings" / "GameSettings.json").string();
    EXPECT_EQ(ErrorOf([] { return Resources::LoadSettings("GameSettings"); }),
              file +
                  ": line 2, column 27: syntax error while parsing value - invalid literal; "
                  "last read: '\"IsUsingLevelScene\": tru,'");

    // An empty file exists, so it counts as malformed and not as missing. Searching backwards from
    // position 0 can match only at the start, which makes this a prefix test that leaves the
    // parser's own wording open.
    Write("levels/Empty.json", "");
    EXPECT_EQ(ErrorOf([] {
                  return Resources::LoadJson("levels/Empty.json");
              }).rfind((assets_ / "levels" / "Empty.json").string() + ": line 1, column 1: ", 0),
              0u);
}

TEST_F(ResourcesTest, NumbersOutOfRangeAndDeepNestingNameTheFile) {
    const std::string file = (assets_ / "levels" / "Map.json").string();
    // 1e999 is far above the largest double, about 1.8e308, so it cannot be stored as a number.
    // The last two rows sit on either side of the nesting limit: 34 brackets are refused and 33
    // are accepted.
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {R"({"offset": 1e999})", file + ": number overflow parsing '1e999'"},
        {std::string(100'000, '[') + std::string(100'000, ']'),
         file + ": values nest more than 32 levels deep"},
        // The innermost array is inside 33 others, then inside 32.
        {std::string(34, '[') + std::string(34, ']'),
         file + ": values nest more than 32 levels deep"},
        {std::string(33, '[') + std::string(33, ']'), "no error"},
    };
    for (const auto& c : cases) {
        Write("levels/Map.json", c.text);
        // The text is cut for the failure message because one case is 200,000 characters long.
        EXPECT_EQ(ErrorOf([] { return Resources::LoadJson("levels/Map.json"); }), c.expected)
            << c.text.substr(0, 40);
    }
}

// The name exists, so this must not be taken for a missing file, which would give an empty
// optional and no error.
TEST_F(ResourcesTest, AFolderWhereAFileShouldBeIsAnError) {
    std::filesystem::create_directories(assets_ / "settings" / "GameConfigs.json");
    EXPECT_EQ(ErrorOf([] { return Resources::LoadSettings("GameConfigs"); }),
              (assets_ / "settings" / "GameConfigs.json").string() + ": not a readable file");
}

TEST_F(ResourcesTest, PathsMustStayInsideTheAssetsFolder) {
    Write("levels/GameScene1.json", "{}");
    // A path may contain .. as long as it ends up inside the root; it is where the path leads that
    // counts, not how it is spelled.
    EXPECT_TRUE(Resources::LoadJson("settings/../levels/GameScene1.json").has_value());
    // The absolute path is a case of its own: joining one to a folder with std::filesystem drops
    // the folder, so /etc/hostname would replace the root altogether.
    for (const char* path : {"../outside.json", "levels/../../outside.json", "/etc/hostname"}) {
        EXPECT_NE(ErrorOf([path] {
                      return Resources::LoadJson(path);
                  }).find("must stay inside the assets folder"),
                  std::string::npos)
            << path;
    }
    // Settings are looked up one folder below the root, so it takes two steps up to leave it.
    EXPECT_NE(ErrorOf([] { return Resources::LoadSettings("../../outside"); }), "no error");
}

TEST_F(ResourcesTest, TheEnvironmentVariableOverridesTheProgramsRoot) {
    const test::TempDir other;
    std::filesystem::create_directories(other / "settings");
    test::WriteFile(other / "settings" / "GameConfigs.json", R"({"buildNo": 12})");
    // Set after SetUp() has already called SetRoot(), so the variable must be looked at when a
    // path is needed and not just when the root is set. TearDown() undoes this change.
    setenv("CASHCROP_ASSETS", other.Path().c_str(), 1);
    EXPECT_EQ(Resources::Root(), other.Path());
    EXPECT_EQ((*Resources::LoadSettings("GameConfigs"))["buildNo"], 12);

    setenv("CASHCROP_ASSETS", "", 1);
    EXPECT_EQ(Resources::Root(), assets_.Path()) << "an empty variable counts as unset";
}

}  // namespace
}  // namespace engine
