/*
 * Queues scene loads and unloads and carries them out from Update, working only on the oldest
 * operation. A load takes at least two updates: one marks the data ready, a later one runs
 * Activate, which unloads the old scenes in single mode, runs the registered builder inside a
 * world build and raises sceneLoaded, or unloads the partial scene and reports the failure.
 * LoadSceneNow skips the queue and calls Activate directly. Outside UnloadAll, the code replaces
 * an active scene that goes away, adding an empty one if none is left.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

SceneManager::SceneManager(World& world)
    : world_(world), persistent_(std::make_unique<Scene>(world, "KeepAcrossScenes")) {
    // There is always an active scene for objects created outside any load.
    loaded_.push_back(std::make_unique<Scene>(world, "Untitled"));
    active_ = loaded_.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder; a queued load looks the builder up when it
    // activates, so it uses the newer one.
    builders_[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return builders_.find(name) != builders_.end();
}

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    names.reserve(builders_.size());
    for (const auto& [name, builder] : builders_) {
        names.push_back(name);
    }
    return names;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(const std::string& name,
                                                        LoadSceneMode mode) {
    return LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    op->mode_ = mode;
    if (!IsRegistered(name)) {
        const std::string error = "no scene named '" + name + "' is registered";
        Log::Error("Cannot load scene '{}': {}", name, error);
        // The failure event fires inside this call, before the caller holds the operation; the
        // caller sees the failure through isDone() and error().
        Fail(*op, error);
        op->progress_ = 1.0f;
        op->done_ = true;
        return op;
    }
    pending_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->kind_ = AsyncOperation::Kind::Unload;
    op->scene_ = name;
    pending_.push_back(op);
    return op;
}

Scene& SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    AsyncOperation op;
    op.scene_ = name;
    op.mode_ = mode;
    Activate(op);
    if (!op.error_.empty()) {
        throw std::runtime_error(op.error_);
    }
    return *GetSceneByName(name);
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : loaded_) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

void SceneManager::Update() {
    if (pending_.empty()) {
        return;
    }
    // A copy, not a reference: pop_front drops the queue's share while the operation is still
    // needed below.
    std::shared_ptr<AsyncOperation> op = pending_.front();
    if (op->kind_ == AsyncOperation::Kind::Unload) {
        pending_.pop_front();
        // Unloading a name that is not loaded still completes, without an error.
        if (Scene* scene = GetSceneByName(op->scene_)) {
            Unload(*scene);
        }
        EnsureActiveScene();
        op->progress_ = 1.0f;
        op->done_ = true;
        return;
    }
    // One step per frame: first the data is ready (0.9), then the scene activates.
    if (op->progress_ < 0.9f) {
        op->progress_ = 0.9f;
        return;
    }
    // The operation stays at the front, so everything queued behind it waits too.
    if (!op->allowSceneActivation) {
        return;
    }
    // Leaves the queue before the builder and event handlers run, so operations they queue simply
    // line up for later updates. The operation reads as done only after they return.
    pending_.pop_front();
    Activate(*op);
    op->progress_ = 1.0f;
    op->done_ = true;
}

void SceneManager::Activate(AsyncOperation& op) {
    auto builder = builders_.find(op.scene_);
    if (builder == builders_.end()) {
        const std::string error = "no scene named '" + op.scene_ + "' is registered";
        Log::Error("Cannot load scene '{}': {}", op.scene_, error);
        Fail(op, error);
        return;
    }
    // Comes after the builder lookup, so an unknown name leaves the loaded scenes untouched.
    if (op.mode_ == LoadSceneMode::Single) {
        while (!loaded_.empty()) {
            Unload(*loaded_.back());
        }
    }
    loaded_.push_back(std::make_unique<Scene>(world_, op.scene_));
    Scene& scene = *loaded_.back();
    if (op.mode_ == LoadSceneMode::Single || active_ == nullptr) {
        active_ = &scene;
    }
    building_ = &scene;
    world_.BeginBuild();
    std::string error;
    try {
        builder->second(scene);
    } catch (const std::exception& e) {
        error = e.what();
        Log::Error("Scene '{}' failed to load: {}", op.scene_, error);
    }
    // Cleared before EndBuild, so sceneBeingBuilt() is already null while the build closes.
    building_ = nullptr;
    world_.EndBuild();
    if (!error.empty()) {
        // Reached only once the build is closed. Listeners get sceneUnloaded here for a scene that
        // never raised sceneLoaded, then sceneLoadFailed.
        Unload(scene);
        // A single-mode load has unloaded everything before it failed.
        EnsureActiveScene();
        Fail(op, error);
        return;
    }
    sceneLoaded.Raise(scene, op.mode_);
}

void SceneManager::Fail(AsyncOperation& op, const std::string& error) {
    op.error_ = error;
    sceneLoadFailed.Raise(op.scene_, error);
}

void SceneManager::EnsureActiveScene() {
    if (active_ == nullptr) {
        loaded_.push_back(std::make_unique<Scene>(world_, "Untitled"));
        active_ = loaded_.back().get();
    }
}

void SceneManager::Unload(Scene& scene) {
    // Copied because the erase below frees the scene, and the event still needs its name.
    const std::string name = scene.name();
    const std::vector<SceneObject*> roots = scene.rootObjects();
    for (SceneObject* root : roots) {
        world_.DestroyNow(*root);
    }
    auto it = std::find_if(loaded_.begin(), loaded_.end(),
                           [&](const auto& s) { return s.get() == &scene; });
    const bool wasActive = active_ == &scene;
    loaded_.erase(it);
    // Decided before the erase, since active_ would otherwise point at a freed scene. The oldest
    // loaded scene takes over: with A, B and C loaded and C active, unloading C activates A.
    if (wasActive) {
        active_ = loaded_.empty() ? nullptr : loaded_.front().get();
    }
    sceneUnloaded.Raise(name);
}

// Raises no sceneUnloaded and leaves active_ null, so activeScene() must not be used afterwards.
// The persistent scene loses its objects but stays in place itself.
void SceneManager::UnloadAll() {
    while (!loaded_.empty()) {
        const std::vector<SceneObject*> roots = loaded_.back()->rootObjects();
        for (SceneObject* root : roots) {
            world_.DestroyNow(*root);
        }
        loaded_.pop_back();
    }
    for (SceneObject* root : persistent_->rootObjects()) {
        world_.DestroyNow(*root);
    }
    active_ = nullptr;
}

}  // namespace engine
