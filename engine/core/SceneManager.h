#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"

namespace engine {

class Scene;
class World;

enum class LoadSceneMode { Single, Additive };

// A scene load or unload in progress. A load reaches progress 0.9 once its data is ready and
// waits there while allowSceneActivation is false.
class AsyncOperation {
public:
    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] bool isDone() const { return done_; }
    [[nodiscard]] const std::string& error() const { return error_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    enum class Kind { Load, Unload };
    Kind kind_ = Kind::Load;
    std::string scene_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    float progress_ = 0.0f;
    bool done_ = false;
    std::string error_;
};

// Builds a scene's objects. Objects it creates land in the scene being built; their
// OnCreate hooks run after the builder returns, in creation order.
using SceneBuilder = std::function<void(Scene& scene)>;

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    void Register(const std::string& name, SceneBuilder builder);
    [[nodiscard]] bool IsRegistered(const std::string& name) const;
    // In alphabetical order.
    [[nodiscard]] std::vector<std::string> RegisteredNames() const;

    // Loads in the next frame's scene phase.
    std::shared_ptr<AsyncOperation> LoadScene(const std::string& name,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Builds and activates a scene at once (tools and tests).
    Scene& LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    [[nodiscard]] Scene& activeScene() const { return *active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    [[nodiscard]] Scene* GetSceneByName(const std::string& name) const;
    [[nodiscard]] int sceneCount() const { return static_cast<int>(loaded_.size()); }
    [[nodiscard]] Scene& GetSceneAt(int index) const { return *loaded_.at(index); }
    // Holds the objects that survive scene loads.
    [[nodiscard]] Scene& persistentScene() const { return *persistent_; }
    [[nodiscard]] Scene* sceneBeingBuilt() const { return building_; }
    [[nodiscard]] bool busy() const { return !pending_.empty(); }

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<const std::string&> sceneUnloaded;
    // A load that could not be done (no such scene, or its builder threw): the scene's name
    // and the reason, which has already been logged.
    Event<const std::string&, const std::string&> sceneLoadFailed;

    // The frame loop's scene phase: advances the oldest pending operation by one step.
    void Update();
    void UnloadAll();

private:
    void Activate(AsyncOperation& op);
    void Fail(AsyncOperation& op, const std::string& error);
    void Unload(Scene& scene);
    // Objects created between loads, or after a failed one, still need a home.
    void EnsureActiveScene();

    World& world_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::deque<std::shared_ptr<AsyncOperation>> pending_;
};

}  // namespace engine
