#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/event/Event.h"

namespace Main::Scripts {

class SaveManager;

// Watches a run of the game for its summary: when each ground opened, when the level was
// completed, how many notes were picked up off the fields and how much money the unlock
// points took, all in simulated seconds. It only reads the scene, at the end of every frame.
class RunProgress final : public engine::WorldSystem {
public:
    RunProgress();

    void OnEndOfFrame(engine::World& world) override;

    // How many times the level-complete event has been raised in this run.
    [[nodiscard]] size_t levelsCompleted() const { return levels_.size(); }
    // Adds "openings" (name, id and seconds of every ground opened in this run, in order),
    // "levelCompleteSeconds" (the first completion, or null), "levels" (each completed
    // level's number, scene and seconds from its scene's load), "notesCollected" and
    // "moneyPaid".
    void Describe(nlohmann::json& summary) const;

private:
    struct Opening {
        std::string name;
        int32_t id = 0;
        double seconds = 0.0;
    };
    struct CompletedLevel {
        int32_t level = 0;
        std::string scene;
        double seconds = 0.0;      // from the load of its scene
        double completedAt = 0.0;  // in the run
    };
    struct Watched {
        bool open = false;
        int32_t moneySpent = 0;
    };

    void WatchLevel(SaveManager& level);
    void Update(const SaveManager& level, double now);

    engine::Ref<SaveManager> level_;
    std::vector<Watched> grounds_;
    std::vector<engine::Subscription> notePickups_;
    engine::Subscription levelComplete_;
    std::optional<int32_t> completedThisFrame_;
    double levelLoadedAt_ = 0.0;
    std::vector<Opening> openings_;
    std::vector<CompletedLevel> levels_;
    int64_t notesCollected_ = 0;
    int64_t moneyPaid_ = 0;
};

}  // namespace Main::Scripts
