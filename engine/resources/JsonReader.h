#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace engine {

// Typed, validating access to one value of a JSON asset. Every failure throws AssetError with
// the file, the entry path and what was expected, e.g.
//   assets/levels/GameScene1.json: fields[2].price: expected an integer, found "abc"
// The JSON value must outlive the reader and every reader made from it.
class JsonReader {
public:
    JsonReader(const nlohmann::json& value, std::string file, std::string path = {});

    // Required fields of this object.
    [[nodiscard]] int32_t Int(std::string_view name) const;
    [[nodiscard]] float Float(std::string_view name) const;
    [[nodiscard]] bool Bool(std::string_view name) const;
    [[nodiscard]] std::string String(std::string_view name) const;
    [[nodiscard]] glm::vec3 Vec3(std::string_view name) const;
    [[nodiscard]] JsonReader Object(std::string_view name) const;
    [[nodiscard]] std::vector<JsonReader> Array(std::string_view name) const;

    // Optional fields: the default when absent, an error when present with another type.
    [[nodiscard]] int32_t Int(std::string_view name, int32_t defaultValue) const;
    [[nodiscard]] float Float(std::string_view name, float defaultValue) const;
    [[nodiscard]] bool Bool(std::string_view name, bool defaultValue) const;
    [[nodiscard]] std::string String(std::string_view name, std::string_view defaultValue) const;
    [[nodiscard]] glm::vec3 Vec3(std::string_view name, glm::vec3 defaultValue) const;

    [[nodiscard]] bool Has(std::string_view name) const;
    // A member of any type, so the caller's own checks can name it in their message.
    [[nodiscard]] JsonReader Member(std::string_view name) const;

    // This value itself, e.g. an element of an array of numbers.
    [[nodiscard]] int32_t AsInt() const;
    [[nodiscard]] float AsFloat() const;
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] std::string AsString() const;
    [[nodiscard]] glm::vec3 AsVec3() const;
    [[nodiscard]] std::vector<JsonReader> AsArray() const;

    // For checks of the caller's own ("must be at least 1"): throws with this value's context.
    [[noreturn]] void Fail(std::string_view problem) const;

    [[nodiscard]] const nlohmann::json& Value() const { return *value_; }
    [[nodiscard]] const std::string& File() const { return file_; }
    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    [[noreturn]] void Expected(std::string_view what) const;
    void RequireObject() const;
    [[nodiscard]] JsonReader Field(std::string_view name, std::string_view expected) const;

    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
};

}  // namespace engine
