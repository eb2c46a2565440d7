#pragma once

// Lets a fuzzer reach deep into a valid file: an input that is a JSON object whose keys are
// all JSON pointers ({"/grounds/2/grid/0": 1e9}) is a list of edits to a valid document;
// any other input is the whole file. Either way the result is the text the loader reads.
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"

namespace fuzz {

// Edits reach at most this deep, so the edited document stays within what the loaders
// accept and can be written out again.
constexpr long kMaxPointerDepth = 8;

inline std::string EditedOrWhole(const std::string& valid, const std::string& input) {
    nlohmann::json edits;
    try {
        edits = engine::Resources::ParseJson("edits", input);
    } catch (const engine::AssetError&) {
        return input;
    }
    if (!edits.is_object() || edits.empty()) {
        return input;
    }
    nlohmann::json document = nlohmann::json::parse(valid);
    for (const auto& [pointer, value] : edits.items()) {
        if (pointer.empty() || pointer[0] != '/' ||
            std::count(pointer.begin(), pointer.end(), '/') > kMaxPointerDepth) {
            return input;
        }
        try {
            document[nlohmann::json::json_pointer(pointer)] = value;
        } catch (const nlohmann::json::exception&) {
            // A pointer that does not fit the document is no edit.
        }
    }
    return document.dump();
}

}  // namespace fuzz
