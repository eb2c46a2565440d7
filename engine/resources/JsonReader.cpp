/*
 * Wraps a JSON value together with its file name and entry path, so that a failed check can say
 * where it happened. Access by name goes through Field, which finds the member and returns a
 * reader with a longer path; the As methods then check the type and convert. Overloads with a
 * default ask Has first and otherwise use the required form. Failures end in Fail, which throws,
 * so code after a failed check does not run.
 */
#include "engine/resources/JsonReader.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/resources/AssetError.h"

namespace engine {
namespace {

constexpr std::string_view kInteger = "an integer";
constexpr std::string_view kNumber = "a number";
constexpr std::string_view kBool = "true or false";
constexpr std::string_view kString = "a string";
constexpr std::string_view kObject = "an object";
constexpr std::string_view kArray = "an array";
constexpr std::string_view kVec3 = "an array of 3 numbers";

constexpr size_t kShownLength = 40;

// What the file holds instead, short enough for one line.
std::string Describe(const nlohmann::json& value) {
    if (value.is_object()) {
        return "an object";
    }
    if (value.is_array()) {
        return fmt::format("an array of {}", value.size());
    }
    std::string shown = value.dump();
    // Longer text is cut to 37 characters plus three dots, 40 in all.
    if (shown.size() > kShownLength) {
        shown = shown.substr(0, kShownLength - 3) + "...";
    }
    return shown;
}

}  // namespace

JsonReader::JsonReader(const nlohmann::json& value, std::string file, std::string path)
    : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

void JsonReader::Fail(std::string_view problem) const {
    // The root value has an empty path, which is left out so the message has no blank part.
    if (path_.empty()) {
        throw AssetError(fmt::format("{}: {}", file_, problem));
    }
    throw AssetError(fmt::format("{}: {}: {}", file_, path_, problem));
}

void JsonReader::Expected(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, Describe(*value_)));
}

void JsonReader::RequireObject() const {
    if (!value_->is_object()) {
        Expected(kObject);
    }
}

JsonReader JsonReader::Member(std::string_view name) const { return Field(name, "a value"); }

bool JsonReader::Has(std::string_view name) const {
    RequireObject();
    return value_->contains(name);
}

// The expected text is used only when the member is missing; a wrong type is reported later by the
// As method.
JsonReader JsonReader::Field(std::string_view name, std::string_view expected) const {
    RequireObject();
    // From path "fields[2]", the name "price" gives "fields[2].price"; at the root the name stands
    // alone, without a leading dot.
    const std::string path = path_.empty() ? std::string(name) : fmt::format("{}.{}", path_, name);
    const auto it = value_->find(name);
    if (it == value_->end()) {
        // There is no value to point at, so this temporary reader holds the parent and the missing
        // member's path. Fail uses only the file and path, so the parent never shows in the
        // message.
        JsonReader(*value_, file_, path).Fail(fmt::format("missing, expected {}", expected));
    }
    return JsonReader(*it, file_, path);
}

int32_t JsonReader::AsInt() const {
    // Unsigned values must be tested first, because is_number_integer is true for them too and a
    // huge one could turn negative when read as int64_t. So 3000000000 is rejected here instead of
    // wrapping.
    if (value_->is_number_unsigned()) {
        const auto number = value_->get<uint64_t>();
        if (number <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            return static_cast<int32_t>(number);
        }
        Expected("a 32-bit integer");
    }
    if (value_->is_number_integer()) {
        const auto number = value_->get<int64_t>();
        if (number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(number);
        }
        Expected("a 32-bit integer");
    }
    // Numbers written with a fraction or exponent arrive here, so even 2.0 is refused as an
    // integer.
    Expected(kInteger);
}

float JsonReader::AsFloat() const {
    if (!value_->is_number()) {
        Expected(kNumber);
    }
    const auto number = value_->get<double>();
    // The negated comparison also rejects NaN, which fails every ordering test. The check is made
    // on the double because a value such as 1e39 does not fit in a float.
    if (!(std::abs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        Expected("a number in float range");
    }
    return static_cast<float>(number);
}

bool JsonReader::AsBool() const {
    if (!value_->is_boolean()) {
        Expected(kBool);
    }
    return value_->get<bool>();
}

std::string JsonReader::AsString() const {
    if (!value_->is_string()) {
        Expected(kString);
    }
    return value_->get<std::string>();
}

glm::vec3 JsonReader::AsVec3() const {
    if (!value_->is_array() || value_->size() != 3) {
        Expected(kVec3);
    }
    // Going through AsArray gives each component its own path, so a bad second number is reported
    // at index [1], not at the whole vector.
    const std::vector<JsonReader> parts = AsArray();
    return {parts[0].AsFloat(), parts[1].AsFloat(), parts[2].AsFloat()};
}

std::vector<JsonReader> JsonReader::AsArray() const {
    if (!value_->is_array()) {
        Expected(kArray);
    }
    std::vector<JsonReader> elements;
    elements.reserve(value_->size());
    for (size_t i = 0; i < value_->size(); ++i) {
        // Elements of a root array get paths such as "[0]". Each reader keeps its own copy of the
        // file name and path but points into the original JSON.
        elements.emplace_back((*value_)[i], file_, fmt::format("{}[{}]", path_, i));
    }
    return elements;
}

int32_t JsonReader::Int(std::string_view name) const {
    return Field(name, kInteger).AsInt();
}

float JsonReader::Float(std::string_view name) const {
    return Field(name, kNumber).AsFloat();
}

bool JsonReader::Bool(std::string_view name) const {
    return Field(name, kBool).AsBool();
}

std::string JsonReader::String(std::string_view name) const {
    return Field(name, kString).AsString();
}

glm::vec3 JsonReader::Vec3(std::string_view name) const {
    return Field(name, kVec3).AsVec3();
}

JsonReader JsonReader::Object(std::string_view name) const {
    JsonReader object = Field(name, kObject);
    // Checked at once, so a wrong type is reported here even if the caller never reads a field.
    object.RequireObject();
    return object;
}

std::vector<JsonReader> JsonReader::Array(std::string_view name) const {
    return Field(name, kArray).AsArray();
}

int32_t JsonReader::Int(std::string_view name, int32_t defaultValue) const {
    // A member that is present but null counts as present, so it throws instead of giving the
    // default. Has also throws when this value is not an object, so a default can't hide that
    // mistake.
    return Has(name) ? Int(name) : defaultValue;
}

float JsonReader::Float(std::string_view name, float defaultValue) const {
    return Has(name) ? Float(name) : defaultValue;
}

bool JsonReader::Bool(std::string_view name, bool defaultValue) const {
    return Has(name) ? Bool(name) : defaultValue;
}

std::string JsonReader::String(std::string_view name, std::string_view defaultValue) const {
    return Has(name) ? String(name) : std::string(defaultValue);
}

glm::vec3 JsonReader::Vec3(std::string_view name, glm::vec3 defaultValue) const {
    return Has(name) ? Vec3(name) : defaultValue;
}

}  // namespace engine
