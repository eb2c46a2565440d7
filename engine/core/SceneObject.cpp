/*
 * Keeps an object's components in step with whether it is active in the hierarchy. SetActive and
 * OnParentChanged both end in RefreshActiveInHierarchy, which calls ApplyActivation only on a real
 * change; that runs the component hooks, then descends into the children. Hooks may add components
 * or flip the object again midway, so the state is checked again after them.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world, Scene& scene, std::string name)
    : world_(world), scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    world_.Register(c);
    // While a build is open the component only joins the innermost one, and its Create waits.
    if (!world_.builds_.empty()) {
        c.pendingBuild_ = true;
        world_.builds_.back().push_back(&c);
        return;
    }
    if (activeInHierarchy_) {
        c.Create();
        c.Activate();
    }
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void SceneObject::OnParentChanged() {
    Transform* parent = transform_.parent();
    // An object that becomes a root keeps the scene it had.
    Scene& scene = parent ? parent->sceneObject().scene() : *scene_;
    if (&scene != scene_) {
        MoveToScene(scene);
    }
    RefreshActiveInHierarchy();
}

void SceneObject::MoveToScene(Scene& scene) {
    scene_ = &scene;
    for (Transform* child : transform_.children()) {
        child->sceneObject().MoveToScene(scene);
    }
}

void SceneObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    const bool nowActive =
        activeSelf_ && (parent == nullptr || parent->sceneObject().activeInHierarchy());
    if (nowActive != activeInHierarchy_) {
        ApplyActivation(nowActive);
    }
}

void SceneObject::ApplyActivation(bool nowActive) {
    // Set before the hooks run, so they see the new state and a nested flip can be detected below.
    activeInHierarchy_ = nowActive;
    // Indexes, not iterators: hooks may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (nowActive) {
            if (c.pendingBuild_) {
                continue;  // the open build creates it
            }
            c.Create();
            // Create may have switched the object off.
            if (activeInHierarchy_) {
                c.Activate();
            }
        } else {
            c.Deactivate();
            c.StopAllRoutines();
        }
        if (activeInHierarchy_ != nowActive) {
            return;  // a hook flipped the object again; that call finished the job
        }
    }
    for (size_t i = 0; i < transform_.children().size(); ++i) {
        SceneObject& child = transform_.children()[i]->sceneObject();
        // A child switched off itself stays inactive when its parent comes on.
        const bool childActive = nowActive && child.activeSelf_;
        if (child.activeInHierarchy_ != childActive) {
            child.ApplyActivation(childActive);
        }
    }
}

}  // namespace engine
