/*
 * Keeps named floats and colours in two separate lists, searched from the front. Both kinds share
 * the templates below: setting a name overwrites its entry or appends a new one, so a name occurs
 * at most once per list, and reading an absent name gives the fallback.
 */
#include "engine/ui/UiMaterial.h"

#include <algorithm>

namespace engine {
namespace {

// List is deduced as const for the readers, so one template serves both writable and read-only
// lookups.
template <class List>
auto Find(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.name == name; });
}

template <class List, class T>
void Set(List& list, std::string_view name, T value) {
    if (auto it = Find(list, name); it != list.end()) {
        it->value = value;
    } else {
        list.push_back({std::string(name), value});
    }
}

template <class List, class T>
T Get(const List& list, std::string_view name, T fallback) {
    auto it = Find(list, name);
    return it != list.end() ? it->value : fallback;
}

}  // namespace

float UiMaterial::GetFloat(std::string_view name) const {
    return Get(floats_, name, 0.0f);
}

void UiMaterial::SetFloat(std::string_view name, float value) {
    Set(floats_, name, value);
}

glm::vec4 UiMaterial::GetColor(std::string_view name) const {
    return Get(colors_, name, glm::vec4(0.0f));
}

void UiMaterial::SetColor(std::string_view name, glm::vec4 value) {
    Set(colors_, name, value);
}

bool UiMaterial::HasProperty(std::string_view name) const {
    return Find(floats_, name) != floats_.end() || Find(colors_, name) != colors_.end();
}

}  // namespace engine
