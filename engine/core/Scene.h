#pragma once

#include <string>
#include <vector>

#include "engine/core/SiblingList.h"

namespace engine {

class SceneObject;
class Transform;
class World;

// A loaded scene: a name and its root objects in order. Objects belong to the scene of
// their root.
class Scene {
public:
    Scene(World& world, std::string name) : world_(world), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] World& world() const { return world_; }
    [[nodiscard]] std::vector<SceneObject*> rootObjects() const;
    [[nodiscard]] int rootCount() const { return static_cast<int>(roots_.size()); }
    // A root object by name, or nullptr.
    [[nodiscard]] SceneObject* FindRoot(const std::string& name) const;

private:
    friend class Transform;
    friend class SceneObject;
    friend class World;

    World& world_;
    std::string name_;
    SiblingList roots_;
};

}  // namespace engine
