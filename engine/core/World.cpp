/*
 * Runs the frame loop and governs when objects and components come alive and die. Step advances
 * the clock, lets systems read input, runs the game phases unless paused, then renders and frees
 * what was queued for destruction. Components added during a build wait for EndBuild, while
 * Destroy only queues and FlushDestroys does the work. Worlds nest, each restoring the one that
 * was current before it, so they must be destroyed in reverse order of creation.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
World* current = nullptr;
}

World::World() : scenes_(std::make_unique<SceneManager>(*this)), previous_(current) {
    current = this;
    Time::Bind(&clock_);
}

// Scenes unload and queued destroys run while the systems and current still stand, so OnDestroy
// hooks can reach both.
World::~World() {
    routines_.Clear();
    scenes_->UnloadAll();
    FlushDestroys();
    systems_.clear();
    current = previous_;
    Time::Bind(previous_ ? &previous_->clock_ : nullptr);
}

World& World::Current() {
    if (!current) {
        throw std::logic_error("No engine world exists: create an engine::World first");
    }
    return *current;
}

World* World::CurrentOrNull() {
    return current;
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    Scene* scene = scenes_->sceneBeingBuilt();
    if (!scene) {
        scene = &scenes_->activeScene();
    }
    auto* object = new SceneObject(*this, *scene, std::move(name));
    ++objectCount_;
    // The object joins the root list first because SetParent begins by removing it from the list
    // it is on. Passing false keeps the local values, so it starts at the parent's origin.
    scene->roots_.Add(object->transform_);
    if (parent) {
        object->transform_.SetParent(parent, false);
    }
    return *object;
}

SceneObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
    BeginBuild();
    SceneObject& root = CreateObject(prefab.name, parent);
    if (prefab.build) {
        prefab.build(root);
    }
    EndBuild();
    return root;
}

SceneObject& World::Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                                Transform* parent) {
    BeginBuild();
    SceneObject& root = CreateObject(prefab.name, parent);
    // Placed in world space before the prefab's build function and the components' Create run, so
    // both see this placement.
    root.transform().SetPositionAndRotation(position, rotation);
    if (prefab.build) {
        prefab.build(root);
    }
    EndBuild();
    return root;
}

void World::BeginBuild() {
    builds_.emplace_back();
}

void World::EndBuild() {
    assert(!builds_.empty());
    // The list leaves the stack before any hook runs, so a Create that instantiates another prefab
    // opens and closes its own build without touching this one.
    std::vector<Component*> built = std::move(builds_.back());
    builds_.pop_back();
    for (Component* c : built) {
        c->pendingBuild_ = false;
    }
    for (Component* c : built) {
        if (c->owner_->activeInHierarchy() && !c->destroyed_) {
            c->Create();
            c->Activate();
        }
    }
}

void World::Destroy(SceneObject& object) {
    if (object.destroyPending_) {
        return;
    }
    // Set at once so that searches skip this object's components for the rest of the frame; its
    // children get the flag in DisableTree.
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (component.destroyed_) {
        return;
    }
    componentDestroyQueue_.emplace_back(component);
}

// Called on a child, it moves the whole tree, since it starts from the root. Root list and owning
// scene must change together because Siblings finds a root's list through its owner's scene.
void World::KeepAcrossScenes(SceneObject& object) {
    Transform& root = object.transform().root();
    Scene& persistent = scenes_->persistentScene();
    if (&root.sceneObject().scene() == &persistent) {
        return;
    }
    root.sceneObject().scene().roots_.Remove(root);
    persistent.roots_.Add(root);
    root.sceneObject().MoveToScene(persistent);
}

bool World::Findable(const Component& c) {
    return !c.destroyed_ && c.owner_->activeInHierarchy() && !c.owner_->destroyPending_;
}

// typeid gives the dynamic type, so a component is filed under its exact class and a lookup by
// base class misses it. The stored slot lets Unregister reach the entry without a search.
void World::Register(Component& component) {
    TypeBucket& bucket = byType_[typeid(component)];
    component.typeSlot_ = bucket.items.size();
    component.typeDefaults_ = &bucket.defaults;
    bucket.items.push_back(&component);
}

void World::Unregister(Component& component) {
    auto it = byType_.find(typeid(component));
    // The slot must still hold this component; a second call finds null there and does nothing.
    if (it == byType_.end() || component.typeSlot_ >= it->second.items.size() ||
        it->second.items[component.typeSlot_] != &component) {
        return;
    }
    it->second.items[component.typeSlot_] = nullptr;
    ++it->second.holes;
    typeHoles_ = true;
}

void World::CompactTypes() {
    if (!typeHoles_) {
        return;
    }
    for (auto& [type, bucket] : byType_) {
        if (bucket.holes == 0) {
            continue;
        }
        std::erase(bucket.items, nullptr);
        for (size_t i = 0; i < bucket.items.size(); ++i) {
            bucket.items[i]->typeSlot_ = i;
        }
        bucket.holes = 0;
    }
    typeHoles_ = false;
}

void World::QueueStart(Component& component) {
    component.startQueued_ = true;
    startQueue_.emplace_back(component);
}

void World::RunStarts() {
    // Starts may enable more components; they start in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        // Indexing, and fetching the pointer before the call, keep this valid when a Start grows
        // the queue.
        if (Component* c = startQueue_[i].get()) {
            c->Start();
        }
    }
    startQueue_.clear();
}

void World::ForEachSystem(void (WorldSystem::*hook)(World&)) {
    // Indexes over the count at the start: a hook may create a system (the list grows and
    // moves); the new one joins from the next hook.
    const size_t count = systems_.size();
    for (size_t i = 0; i < count; ++i) {
        (systems_[i].get()->*hook)(*this);
    }
}

void World::RunPhysicsSteps() {
    physicsAccumulator_ += clock_.deltaTime;
    clock_.inPhysicsStep = true;
    // Leftover time carries over: with a step of 0.02, a frame of 0.05 runs two steps and leaves
    // 0.01. The test for a positive step prevents an endless loop at 0.
    while (physicsAccumulator_ >= clock_.fixedDeltaTime && clock_.fixedDeltaTime > 0.0f) {
        physicsAccumulator_ -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        hooks_.ForEach(Hook::PhysicsStep, [](Component& c) { c.OnPhysicsStep(); });
        ForEachSystem(&WorldSystem::OnPhysicsStep);
    }
    clock_.inPhysicsStep = false;
}

void World::Step(float realDeltaSeconds) {
    Clock& c = clock_;
    c.frameCount += 1;
    c.unscaledDeltaTime = std::max(0.0f, realDeltaSeconds);
    c.unscaledTime += c.unscaledDeltaTime;
    // The cap applies before the scale: 0.5 real seconds with a maximum of 0.1 and a scale of 2
    // give 0.2. This bounds the physics steps a slow frame must catch up on, while unscaledTime
    // still gets the full 0.5.
    c.deltaTime = paused_ ? 0.0f : std::min(c.unscaledDeltaTime, c.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;

    if (profiler_) {
        profiler_->BeginFrame();
    }
    ForEachSystem(&WorldSystem::OnInput);
    // The input may have paused the world: this frame already stands still.
    if (!paused_) {
        RunGameTime();
    }
    EndFrame();
}

void World::RunGameTime() {
    using Phase = FrameProfiler::Phase;
    Clock& c = clock_;
    scenes_->Update();
    RunStarts();
    EndPhase(Phase::Other);
    RunPhysicsSteps();
    EndPhase(Phase::PhysicsSteps);
    hooks_.ForEach(Hook::Update, [](Component& comp) { comp.OnUpdate(); });
    ForEachSystem(&WorldSystem::OnUpdate);
    EndPhase(Phase::Updates);
    routines_.Update(c.frameCount, c.time, c.unscaledTime);
    EndPhase(Phase::Routines);
    ForEachSystem(&WorldSystem::OnAnimate);
    EndPhase(Phase::Tweens);
    hooks_.ForEach(Hook::LateUpdate, [](Component& comp) { comp.OnLateUpdate(); });
    ForEachSystem(&WorldSystem::OnLateUpdate);
    EndPhase(Phase::LateUpdate);
}

void World::EndFrame() {
    using Phase = FrameProfiler::Phase;
    ForEachSystem(&WorldSystem::OnRender);
    // Also reached while paused, so objects destroyed from a menu still go.
    FlushDestroys();
    hooks_.Compact();
    EndPhase(Phase::Other);
    ForEachSystem(&WorldSystem::OnEndOfFrame);
    EndPhase(Phase::Commit);
    if (profiler_) {
        profiler_->EndFrame();
    }
}

void World::SendFocus(bool hasFocus) {
    hooks_.ForEach(Hook::Focus, [hasFocus](Component& c) { c.OnFocus(hasFocus); });
}

void World::SendPause(bool paused) {
    hooks_.ForEach(Hook::Pause, [paused](Component& c) { c.OnPause(paused); });
}

void World::SetPaused(bool paused) {
    if (paused_ == paused) {
        return;
    }
    // Set before the hooks run, so an OnPause that reads paused() sees the new state.
    paused_ = paused;
    Log::Info(paused ? "Paused" : "Resumed");
    SendPause(paused);
}

void World::Quit() {
    if (quitRequested_) {
        return;
    }
    // Set first so that an OnQuit calling Quit again returns at once.
    quitRequested_ = true;
    hooks_.ForEach(Hook::Quit, [](Component& c) { c.OnQuit(); });
}

void World::FlushDestroys() {
    // Destroy hooks may destroy more; keep going until both queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Working on a moved-out batch lets hooks add to this queue without disturbing the loop;
        // what they add waits for the next round.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            if (Component* c = ref.get(); c && !c->destroyed_) {
                DestroyComponentNow(*c);
            }
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects) {
            if (SceneObject* o = ref.get()) {
                DestroyNow(*o);
            }
        }
    }
}

// The flag goes up before OnDestroy, so a hook that destroys its own component again queues
// nothing. OnDestroy runs only if the component was created. Erasing the owning pointer comes last
// because it frees the component.
void World::DestroyComponentNow(Component& component) {
    component.Deactivate();
    component.StopAllRoutines();
    component.destroyed_ = true;
    if (component.created_) {
        component.OnDestroy();
    }
    Unregister(component);
    auto& list = component.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (it != list.end()) {
        list.erase(it);
    }
}

// Shuts down the whole subtree before FinishTree calls the first OnDestroy, so no hook runs next
// to parts not yet deactivated.
void World::DisableTree(SceneObject& object) {
    object.destroyPending_ = true;
    for (auto& c : object.components_) {
        c->Deactivate();
        c->StopAllRoutines();
    }
    for (Transform* child : object.transform_.children()) {
        DisableTree(child->sceneObject());
    }
}

// Parents get OnDestroy before their children, the reverse of the order in which memory is freed.
// Unregister needs the component alive, as it looks up the bucket by typeid.
void World::FinishTree(SceneObject& object) {
    for (auto& c : object.components_) {
        if (!c->destroyed_) {
            c->destroyed_ = true;
            if (c->created_) {
                c->OnDestroy();
            }
        }
    }
    // OnDestroy hooks cannot reparent what is being destroyed; walk a copy to be safe.
    const std::vector<Transform*> children = object.transform_.children();
    for (Transform* child : children) {
        FinishTree(child->sceneObject());
    }
    for (auto& c : object.components_) {
        Unregister(*c);
    }
}

void World::DestroyNow(SceneObject& object) {
    DisableTree(object);
    FinishTree(object);
    // Detach from the hierarchy, then free the subtree bottom up.
    Transform& t = object.transform_;
    // Must precede clearing parent_, which decides the list that Siblings returns.
    t.Siblings().Remove(t);
    struct Free {
        World& world;
        void operator()(SceneObject& o) const {
            for (Transform* child : o.transform_.children()) {
                (*this)(child->sceneObject());
            }
            // The children are deleted by now, so their pointers are dropped before the object
            // itself goes.
            o.transform_.children_.Clear();
            --world.objectCount_;
            delete &o;
        }
    };
    t.parent_ = nullptr;
    Free{*this}(object);
}

}  // namespace engine
