#pragma once

#include <array>
#include <string>

#include "engine/core/HookLists.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;
class World;

// Behaviour attached to a scene object. The engine calls the hooks below; each states what
// holds when it runs.
class Component : public Object {
public:
    Component();
    ~Component() override;

    [[nodiscard]] SceneObject& sceneObject() const { return *owner_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] const std::string& name() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and its OnEnable has run.
    [[nodiscard]] bool isActiveAndEnabled() const { return enableCalled_; }

    // Starts a routine owned by this component: it runs at once up to its first wait and
    // stops when the component is destroyed or its object becomes inactive. Starting one on
    // an inactive object logs a warning and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    // When created: runs once, the first time the object is active in the hierarchy. For
    // objects built by a scene builder or a prefab, every component of the build exists by
    // then and hooks run in creation order.
    virtual void OnCreate() {}
    // Every time the component becomes enabled on an active object (after OnCreate).
    virtual void OnEnable() {}
    // Every time it stops being enabled and active, and before OnDestroy.
    virtual void OnDisable() {}
    // Once, before the first OnUpdate: every component of the scene has been created.
    virtual void OnStart() {}

    // The hooks below are called on every running component in turn, in the order the
    // components started running. Most components override few of them, so the world keeps a
    // list per hook, and the defaults here tell it which types leave a hook alone: the first
    // time a default runs, it takes its component off that hook's list and marks the
    // component's exact type, so components of the type that start running later never join
    // it. The cost is at most one empty call per component and hook, and no registration of
    // types (C++ has no portable way to ask whether a class overrides a virtual function).
    // An override must therefore never call these defaults: it would stop its own hook.
    //
    // Every frame while enabled and active. No OnUpdate before OnStart.
    virtual void OnUpdate();
    // Every physics step (fixedDeltaTime of game time) while enabled and active.
    virtual void OnPhysicsStep();
    // Every frame after all OnUpdate calls, routines and tweens.
    virtual void OnLateUpdate();
    virtual void OnQuit();
    virtual void OnFocus(bool hasFocus);
    virtual void OnPause(bool paused);

    // When the component or its object is destroyed (only if OnCreate ran).
    virtual void OnDestroy() {}

public:
    // Trigger contacts between a collider of this object and another one. A contact whose
    // collider is switched off ends without OnContactEnd.
    virtual void OnContactStart(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}

private:
    friend class SceneObject;
    friend class World;
    friend class RoutineScheduler;
    friend class HookLists;

    void Create();
    void Activate();
    void Deactivate();
    void Start();
    [[nodiscard]] bool CanRun() const;
    void LeftAsDefault(Hook hook);

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;
    bool destroyed_ = false;
    bool pendingBuild_ = false;
    int routineCount_ = 0;
    std::array<int, kHookCount> hookSlots_;  // places on the world's hook lists, or -1
    size_t typeSlot_ = 0;
    HookSet* typeDefaults_ = nullptr;  // the hooks its type keeps as defaults, kept by the world
};

}  // namespace engine
