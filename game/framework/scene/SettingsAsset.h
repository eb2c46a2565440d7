#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"

namespace Tavo::Corrin {

// Reads the packaged settings asset `name` into T through T::Parse(JsonReader). A missing
// asset is none; one that is there but unusable throws AssetError naming the file, the entry
// and the field. Start-up asks for the same assets several times (the check, the scene lists,
// the game manager): the file is read each time, but the same text is parsed only once.
template <class T>
[[nodiscard]] std::optional<T> ReadSettingsAsset(std::string_view name) {
    const std::string relative = "settings/" + std::string(name) + ".json";
    std::optional<std::string> text = engine::Resources::LoadText(relative);
    if (!text) {
        return std::nullopt;
    }
    struct Parsed {
        std::string file;
        std::string text;
        T value;
    };
    static std::optional<Parsed> last;
    const std::string file = engine::Resources::PathOf(relative).string();
    if (last && last->file == file && last->text == *text) {
        return last->value;
    }
    const nlohmann::json json = engine::Resources::ParseJson(file, *text);
    T value = T::Parse(engine::JsonReader(json, file));
    last = Parsed{file, std::move(*text), value};
    return value;
}

// The same, except that an unusable asset is none as well, after an error line, so the game
// goes on with what it can. Start-up has checked the assets with ReadSettingsAsset already.
template <class T>
[[nodiscard]] std::optional<T> LoadSettingsAsset(std::string_view name) {
    try {
        return ReadSettingsAsset<T>(name);
    } catch (const engine::AssetError& error) {
        engine::Log::Error("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace Tavo::Corrin
