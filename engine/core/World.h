#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/HookLists.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldSystem.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/FrameProfiler.h"
#include "engine/time/Time.h"

namespace engine {

// Owns every scene, object, routine and engine system, and runs the frame loop:
// input -> scene phase -> pending starts -> physics steps -> OnUpdate -> routines ->
// tweens -> OnLateUpdate -> camera brain -> render -> deferred destroys -> end of frame.
// One world is current at a time; components reach it through World::Current().
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] static World& Current();
    [[nodiscard]] static World* CurrentOrNull();

    [[nodiscard]] Clock& clock() { return clock_; }
    [[nodiscard]] RoutineScheduler& routines() { return routines_; }
    [[nodiscard]] SceneManager& scenes() { return *scenes_; }

    // Objects land in the scene being built, else in the active scene, unless parented.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    SceneObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    SceneObject& Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                             Transform* parent = nullptr);
    // Deferred to the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Moves a root object (with its children) into the scene that survives scene loads.
    void KeepAcrossScenes(SceneObject& object);

    // The first live component of exactly type T on an object active in the hierarchy.
    template <class T>
    [[nodiscard]] T* FindObjectOfType() const {
        auto it = byType_.find(typeid(T));
        if (it == byType_.end()) {
            return nullptr;
        }
        for (Component* c : it->second.items) {
            if (c && Findable(*c)) {
                return static_cast<T*>(c);
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        ForEachObjectOfType<T>([&found](T& c) { found.push_back(&c); });
        return found;
    }

    // Calls visit(T&) for each component FindObjectsOfType<T> would return, without building
    // a list: for systems that look every frame. visit must not add or remove components.
    template <class T, class Visit>
    void ForEachObjectOfType(Visit&& visit) const {
        if (auto it = byType_.find(typeid(T)); it != byType_.end()) {
            for (Component* c : it->second.items) {
                if (c && Findable(*c)) {
                    visit(*static_cast<T*>(c));
                }
            }
        }
    }

    // The engine system of type T, created on first use.
    template <class T>
    T& System() {
        auto it = systemsByType_.find(typeid(T));
        if (it != systemsByType_.end()) {
            return *static_cast<T*>(it->second);
        }
        auto system = std::make_unique<T>();
        T& ref = *system;
        systemsByType_.emplace(typeid(T), system.get());
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* FindSystem() const {
        auto it = systemsByType_.find(typeid(T));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // One frame of the loop; realDeltaSeconds is the real time since the previous frame.
    void Step(float realDeltaSeconds);
    // Times the phases of every frame from now on; null stops. The profiler outlives its use.
    void SetProfiler(FrameProfiler* profiler) { profiler_ = profiler; }
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    // A paused world stops its game time: its frames read input, deliver it to the UI and
    // draw, but run no scene loads, physics, updates, routines, tweens or camera moves, so a
    // menu can take clicks over the frozen game. Real time goes on (input scripts keep
    // playing). A change tells every component through OnPause.
    void SetPaused(bool paused);
    [[nodiscard]] bool paused() const { return paused_; }
    // Sends OnQuit to every running component and marks the world as quitting.
    void Quit();
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    [[nodiscard]] size_t objectCount() const { return objectCount_; }
    // The running components whose type may override the hook (see Component).
    [[nodiscard]] size_t hookListSize(Hook hook) const { return hooks_.size(hook); }

    // While a build is open, new components wait; EndBuild creates them in order.
    void BeginBuild();
    void EndBuild();

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;

    [[nodiscard]] static bool Findable(const Component& c);
    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component);
    void RunStarts();
    void RunPhysicsSteps();
    void RunGameTime();
    void EndFrame();
    void ForEachSystem(void (WorldSystem::*hook)(World&));
    void CompactTypes();
    void EndPhase(FrameProfiler::Phase phase) {
        if (profiler_) {
            profiler_->EndPhase(phase);
        }
    }
    void FlushDestroys();
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void DisableTree(SceneObject& object);
    void FinishTree(SceneObject& object);

    Clock clock_;
    RoutineScheduler routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::unordered_map<std::type_index, WorldSystem*> systemsByType_;
    // Components by exact type, in creation order; removals leave holes until the frame ends
    // so that unloading a big scene stays linear. A bucket also holds the hooks its type keeps
    // as defaults (see Component); its components point at that set, which stays put as the
    // map grows.
    struct TypeBucket {
        std::vector<Component*> items;
        size_t holes = 0;
        HookSet defaults = 0;
    };
    std::unordered_map<std::type_index, TypeBucket> byType_;
    bool typeHoles_ = false;
    HookLists hooks_;  // the running components (enabled on active objects) by hook
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::vector<Component*>> builds_;
    double physicsAccumulator_ = 0.0;
    size_t objectCount_ = 0;
    bool quitRequested_ = false;
    bool paused_ = false;
    World* previous_ = nullptr;
    FrameProfiler* profiler_ = nullptr;
};

// Shorthands for the current world.
inline SceneObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    return World::Current().Instantiate(prefab, parent);
}
inline void Destroy(SceneObject& object) {
    World::Current().Destroy(object);
}

}  // namespace engine
