#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

// A named recipe that fills a fresh root object with children and components.
// World::Instantiate builds a copy; pools keep built copies inactive.
struct Prefab {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
