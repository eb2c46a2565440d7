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
// and the field.
template <class T>
[[nodiscard]] std::optional<T> ReadSettingsAsset(std::string_view name) {
    const std::optional<nlohmann::json> json = engine::Resources::LoadSettings(name);
    if (!json) {
        return std::nullopt;
    }
    const std::string file =
        engine::Resources::PathOf("settings/" + std::string(name) + ".json").string();
    return T::Parse(engine::JsonReader(*json, file));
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
