#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"

namespace Main::Scripts {
class GroundID;
class Player;
class SpawnMoney;
class StackMoney;
namespace UnlockSystem {
class Unlockable;
}
namespace GamePlay::InteractionTriggers {
class UnlockTrigger;
}
namespace GamePlay::GiftBox {
class GiftBox;
}
}  // namespace Main::Scripts

namespace test {

// One run of a level scene from the shipped assets, headless at 60 frames a second, with a
// scripted pointer and keyboard. The saved state lives in memory, or in `dataDir` when one
// is given, so that a second run on the same folder continues the first.
class LevelRun {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Where a steering finger goes down, in the reference screen.
    static constexpr glm::vec2 kScreenCentre{562.5f, 1218.0f};

    explicit LevelRun(const std::filesystem::path& dataDir = {});
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    // Loads the scene and runs its first frame. The level's opening cutscene counts as played
    // already (the player starts in control, as on every later start of a level) unless the
    // run asks for the opening.
    enum class Opening { AlreadyPlayed, Plays };
    void Load(const std::string& scene = "GameScene1", Opening opening = Opening::AlreadyPlayed);
    void Play(const nlohmann::json& steps);
    void Frames(int count);
    void Seconds(double seconds);
    // Runs frames until done() holds, at most maxSeconds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);
    // Opens the field and runs until its gift box has appeared (its countdown started): the
    // box, or null when none came within 5 s.
    Main::Scripts::GamePlay::GiftBox::GiftBox* OpenFieldWithBox(const std::string& field);

    // A tap on the middle of the screen: the tap-to-start, or a touch that stops a payment.
    void Tap();
    // A tap on a widget of the screen, where it is drawn now.
    void TapOn(const engine::Transform& widget);
    // Where a widget of the screen is drawn now, as a script position.
    [[nodiscard]] static glm::vec2 ScreenPointOf(const engine::Transform& widget);
    // The boot scene's scene loader, kept across the loads that follow, so that buttons
    // which load scenes work. Call it before Load.
    void AddSceneLoader();
    // Steers with a finger on the joystick until the player stands within `reach` of target
    // (on the ground plane), then lifts the finger. False when it did not get there in time.
    // `everyFrame`, when given, looks at the level before every frame of the walk.
    bool WalkTo(glm::vec3 target, float reach = 0.25f, double maxSeconds = 20.0,
                const std::function<void()>& everyFrame = {});

    [[nodiscard]] engine::World& world() { return *world_; }
    [[nodiscard]] std::string activeScene() const;
    [[nodiscard]] engine::ScriptedInput& script() { return *script_; }
    [[nodiscard]] Main::Scripts::Player& player() const;
    [[nodiscard]] Main::Scripts::StackMoney& stack() const;
    [[nodiscard]] glm::vec3 playerPosition() const;
    [[nodiscard]] Main::Scripts::GroundID& ground(const std::string& name) const;
    [[nodiscard]] Main::Scripts::SpawnMoney& spawner(const std::string& field) const;
    [[nodiscard]] Main::Scripts::UnlockSystem::Unlockable& unlockable(
        const std::string& ground) const;
    [[nodiscard]] Main::Scripts::GamePlay::InteractionTriggers::UnlockTrigger& unlockPoint(
        const std::string& ground) const;
    [[nodiscard]] static int32_t wallet();

private:
    std::unique_ptr<engine::World> world_;
    engine::ScriptedInput* script_ = nullptr;
};

}  // namespace test
