/*
 * Checks that a JSON reader returns typed values and, on bad input, throws an AssetError whose
 * text can be compared whole. Readers built over one in-memory level document are narrowed through
 * Object() and Array(), then asked for a value. The path collected on the way down, such as
 * fields[2].pos[1], ends up in the message after the file name. The failing reads are table rows
 * run by a single parameterised test, so a new kind of error needs a new row in the table and
 * usually no new test.
 */
#include "engine/resources/JsonReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/resources/AssetError.h"

namespace engine {
namespace {

// A label for messages only: the document comes from Level(), and nothing is read from disk under
// this path.
constexpr const char* kFile = "assets/levels/GameScene1.json";

// Parsed on the first call and kept for the whole run, so the document outlives every reader that
// Root() builds on it. Both the good and the failing reads depend on its entries, including the
// deliberately wrong ones such as the text price in fields[2].
const nlohmann::json& Level() {
    static const nlohmann::json level = nlohmann::json::parse(R"({
        "name": "GameScene1",
        "fields": [
            {"price": 5, "pos": [1, 2.5, -3], "interval": 0.5},
            {"price": 7},
            {"price": "abc", "pos": [1, "x", 3]}
        ],
        "camera": {"fov": 40, "offset": [0, 10]},
        "big": 3000000000,
        "ratio": 1.5,
        "flag": 1,
        "names": ["GameScene1", 2],
        "nothing": null,
        "note": "a text far too long to be repeated in full inside an error message"
    })");
    return level;
}

JsonReader Root() {
    return JsonReader(Level(), kFile);
}

TEST(JsonReader, ReadsTypedFieldsAndDefaults) {
    const JsonReader root = Root();
    const std::vector<JsonReader> fields = root.Array("fields");
    // An ASSERT, because the lines below index the vector and must not run if it is shorter.
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].Int("price"), 5);
    EXPECT_EQ(fields[0].Vec3("pos"), glm::vec3(1.f, 2.5f, -3.f));
    EXPECT_EQ(fields[0].Float("interval"), 0.5f);
    // fields[1] holds nothing but a price, so this read and the next one fall back to the default
    // passed in.
    EXPECT_EQ(fields[1].Float("interval", 2.f), 2.f);
    EXPECT_EQ(fields[1].Vec3("pos", glm::vec3(9.f)), glm::vec3(9.f));
    EXPECT_EQ(root.Object("camera").Float("fov"), 40.f) << "an integer is a number too";
    EXPECT_EQ(root.String("name"), "GameScene1");
    EXPECT_EQ(root.String("title", "none"), "none");
    EXPECT_EQ(root.Int("missing", -1), -1);
    EXPECT_TRUE(root.Bool("missing", true));
    // AsString() reads the element itself, where String(name) reads a field of an object.
    EXPECT_EQ(root.Array("names")[0].AsString(), "GameScene1");
    EXPECT_EQ(root.Array("fields")[2].Path(), "fields[2]");
}

struct ErrorCase {
    const char* name;
    std::function<void(const JsonReader&)> read;
    std::string message;  // after "<file>: "
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ErrorCase. Without it a failing case would be printed as raw bytes instead of by its name.
void PrintTo(const ErrorCase& errorCase, std::ostream* out) {
    *out << errorCase.name;
}

class JsonReaderErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// Only AssetError is caught; an exception of another type leaves the body and GoogleTest reports
// it as a failure. The whole message is compared, so a change of wording in the reader has to be
// made in the table too.
TEST_P(JsonReaderErrorTest, NamesTheFileTheEntryTheFieldAndWhatWasExpected) {
    try {
        GetParam().read(Root());
        FAIL() << "no error";
    } catch (const AssetError& error) {
        EXPECT_EQ(error.what(), std::string(kFile) + ": " + GetParam().message);
    }
}

// NullForOptional shows that a default stands in for an absent field only: a null that is present
// is still an error. OutOfRange uses 3000000000 because it is above 2147483647, the largest 32-bit
// signed integer. In LongValueShortened the found value is cut to 37 characters, opening quote
// included, plus three dots, 40 in all. The last lambda turns each name into part of the test's
// name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderErrorTest,
    ::testing::Values(
        ErrorCase{"StringForInteger",
                  [](const JsonReader& r) { (void)r.Array("fields")[2].Int("price"); },
                  R"(fields[2].price: expected an integer, found "abc")"},
        ErrorCase{"MissingRequired",
                  [](const JsonReader& r) { (void)r.Array("fields")[1].Vec3("pos"); },
                  "fields[1].pos: missing, expected an array of 3 numbers"},
        ErrorCase{"BadVectorPart",
                  [](const JsonReader& r) { (void)r.Array("fields")[2].Vec3("pos"); },
                  R"(fields[2].pos[1]: expected a number, found "x")"},
        ErrorCase{"ShortVector",
                  [](const JsonReader& r) { (void)r.Object("camera").Vec3("offset"); },
                  "camera.offset: expected an array of 3 numbers, found an array of 2"},
        ErrorCase{"OutOfRange", [](const JsonReader& r) { (void)r.Int("big"); },
                  "big: expected a 32-bit integer, found 3000000000"},
        ErrorCase{"FractionForInteger", [](const JsonReader& r) { (void)r.Int("ratio"); },
                  "ratio: expected an integer, found 1.5"},
        ErrorCase{"NumberForBool", [](const JsonReader& r) { (void)r.Bool("flag"); },
                  "flag: expected true or false, found 1"},
        ErrorCase{"NullForOptional", [](const JsonReader& r) { (void)r.Int("nothing", 3); },
                  "nothing: expected an integer, found null"},
        ErrorCase{"ArrayElement", [](const JsonReader& r) { (void)r.Array("names")[1].AsString(); },
                  "names[1]: expected a string, found 2"},
        ErrorCase{"FieldOfANonObject",
                  [](const JsonReader& r) { (void)r.Array("names")[1].Int("price"); },
                  "names[1]: expected an object, found 2"},
        ErrorCase{"ObjectExpected", [](const JsonReader& r) { (void)r.Object("name"); },
                  R"(name: expected an object, found "GameScene1")"},
        ErrorCase{"ArrayExpected", [](const JsonReader& r) { (void)r.Array("camera"); },
                  "camera: expected an array, found an object"},
        ErrorCase{"LongValueShortened", [](const JsonReader& r) { (void)r.Int("note"); },
                  R"(note: expected an integer, found "a text far too long to be repeated i...)"},
        ErrorCase{"CallersOwnCheck",
                  [](const JsonReader& r) { r.Array("fields")[1].Fail("must be at least 10"); },
                  "fields[1]: must be at least 10"},
        ErrorCase{"RootNotAnObject",
                  [](const JsonReader& r) { (void)r.Array("names")[0].Has("x"); },
                  R"(names[0]: expected an object, found "GameScene1")"}),
    [](const auto& param) { return std::string(param.param.name); });

// At the top of the document there is no path yet, so the expectation follows the file name
// directly, with no empty field name or stray dot between them.
TEST(JsonReader, ADocumentThatIsNotAnObjectFailsWithTheFileAlone) {
    const nlohmann::json list = nlohmann::json::array();
    try {
        (void)JsonReader(list, kFile).Int("price");
        FAIL() << "no error";
    } catch (const AssetError& error) {
        EXPECT_STREQ(error.what(),
                     "assets/levels/GameScene1.json: expected an object, found an "
                     "array of 0");
    }
}

}  // namespace
}  // namespace engine
