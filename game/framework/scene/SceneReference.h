#pragma once

#include <string>

namespace Tavo::Corrin {

// A scene named by its path in the project ("scenes/GameScene1"); scenes are registered and
// loaded by Name, the last path element without its extension.
class SceneReference {
public:
    SceneReference() = default;
    explicit SceneReference(std::string path) : scenePath(std::move(path)) {}

    [[nodiscard]] const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string path) { scenePath = std::move(path); }
    [[nodiscard]] std::string Name() const;

    // Reads as its path wherever a string is expected.
    operator const std::string&() const {
        return scenePath;
    }  // NOLINT(google-explicit-constructor)

    friend bool operator==(const SceneReference&, const SceneReference&) = default;

private:
    std::string scenePath;
};

}  // namespace Tavo::Corrin
