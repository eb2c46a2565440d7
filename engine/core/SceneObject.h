/*
 * Defines the object that ties a transform, a scene and a set of owned components together.
 * AddComponent builds a component and passes it to Attach, which stores it and either starts it,
 * leaves it for an open build, or leaves it until the object becomes active. The lookup templates
 * walk the component list and the transform links, skipping components marked destroyed. A change
 * of active flag or parent passes down the hierarchy through the private methods.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

// A named object in a scene: a transform, an active flag and components. Created through
// World::CreateObject or a prefab; destroyed at the end of the frame after Destroy.
class SceneObject final : public Object {
public:
    SceneObject(World& world, Scene& scene, std::string name);
    ~SceneObject() override;

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] Scene& scene() const { return *scene_; }
    [[nodiscard]] World& world() const { return world_; }

    // This is the object's own switch, while activeInHierarchy() also needs every ancestor on: a
    // switched-on child under a switched-off parent gives true here and false there.
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    [[nodiscard]] bool destroyPending() const { return destroyPending_; }

    // The component's constructor runs before its owner is set, so it cannot rely on the object.
    // On an active object with no build open, Create and Activate have run by the time this
    // returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // Matches by dynamic_cast, so T may also be a base class; the component added first wins, and
    // nullptr means none is left.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyed_) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
                found.push_back(t);
            }
        }
        return found;
    }

    // Searches this object, then its children depth first.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        // Ends the search of this whole branch, because nothing below an inactive object is active
        // in the hierarchy.
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const Transform* child : transform_.children()) {
            if (T* found = child->sceneObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // Starts with this object and climbs to the root; activity is not considered.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* found = t->sceneObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // May still hold components marked destroyed, which the lookups above leave out.
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return components_;
    }

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    friend class Component;

    // Appends to one shared vector, parent before children: a root with children A and B, where A
    // has child C, yields root, A, C, B.
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
                found.push_back(t);
            }
        }
        for (const Transform* child : transform_.children()) {
            child->sceneObject().CollectInChildren(found, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void RefreshActiveInHierarchy();
    void ApplyActivation(bool nowActive);
    void MoveToScene(Scene& scene);

    World& world_;
    // A pointer rather than a reference, because moving under a parent in another scene changes
    // it.
    Scene* scene_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    // Declared before components_, so it is destroyed after them and outlives their destructors.
    Transform transform_;
    // Held by pointer, so references returned by AddComponent stay valid when the vector grows.
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Cached result for the whole ancestor chain; a change goes through ApplyActivation so that
    // the hooks run with it.
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
};

}  // namespace engine
