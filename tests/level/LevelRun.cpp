/*
 * Runs a headless world for the level tests over in-memory or on-disk preferences, with input from
 * a script in place of a device. The tap and steering helpers hand pointer events to that script
 * and then step the world, so their effects show only in the frames they run. The lookups start
 * from a ground's name in the SaveManager's list and follow its controller to the spawner, the
 * unlockable or the unlock trigger. They read live scene singletons, so a level has to be loaded
 * before they are used.
 */
#include "level/LevelRun.h"

#include <glm/gtx/norm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsCommitSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/framework/save/GameEconomy.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/scene/GameManager.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/StackMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/player/Player.h"
#include "game/rewards/GiftBox.h"
#include "game/rewards/GiftBoxTimer.h"
#include "game/scenes/SceneCatalog.h"
#include "game/unlock/ExpandController.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"

namespace test {
namespace {

using Main::Scripts::GroundID;
using Main::Scripts::SaveManager;

// The camera looks down at the level, so a push up the screen walks slower than one across.
constexpr float kJoystickReach = 150.0f;

}  // namespace

// Preferences are opened before the world exists, so its systems and scenes find them ready. The
// fixed random seed gives each run the same starting state.
LevelRun::LevelRun(const std::filesystem::path& dataDir) {
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    if (dataDir.empty()) {
        engine::Prefs::OpenInMemory();
    } else {
        engine::Prefs::Open(dataDir);
    }
    engine::Random::InitState(1);
    world_ = std::make_unique<engine::World>();
    world_->System<engine::PrefsCommitSystem>();
    // The input system takes ownership of the source and hands back a reference to it. script_
    // only borrows that object, and the cast recovers the scripted type.
    script_ = &static_cast<engine::ScriptedInput&>(
        world_->System<engine::InputSystem>().SetSource(std::make_unique<engine::ScriptedInput>()));
    Main::Scripts::RegisterScenes(*world_);
}

LevelRun::~LevelRun() {
    // Members are destroyed after this body ends, so without the explicit reset the world would
    // still be alive when the preferences close.
    world_.reset();
    engine::Prefs::Close();
}

void LevelRun::Load(const std::string& scene, Opening opening) {
    // The flag is written before the scene loads, so the level's first frame already sees it. With
    // Plays nothing is written or cleared: a flag saved in the run's data folder still counts and
    // skips the opening.
    if (opening == Opening::AlreadyPlayed) {
        engine::Prefs::SetInt("LevelStarted", 1);
    }
    world_->scenes().LoadSceneNow(scene);
    // Every component starts in the first frame, after that frame's input: a tap needs the
    // frame behind it.
    Frames(1);
}

void LevelRun::Play(const nlohmann::json& steps) {
    auto& input = world_->System<engine::InputSystem>();
    // The new source takes the place of the one script_ pointed at, so the pointer has to move
    // with it. Fetch script() again after this call instead of keeping an earlier reference.
    script_ = &static_cast<engine::ScriptedInput&>(input.SetSource(
        std::make_unique<engine::ScriptedInput>(engine::ScriptedInput::FromJson(steps))));
}

void LevelRun::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        world_->Step(kFrame);
    }
}

void LevelRun::Seconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.26 s is 15.6 frames and runs 16.
    Frames(static_cast<int>(seconds * 60.0 + 0.5));
}

// The condition is tested before each step and once more after the last, so 5 s means at most 300
// steps and 301 tests. A condition that already holds costs no frame. Callers rely on this rhythm
// when they count time inside the condition.
bool LevelRun::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0); ++frame) {
        if (done()) {
            return true;
        }
        world_->Step(kFrame);
    }
    return done();
}

Main::Scripts::GamePlay::GiftBox::GiftBox* LevelRun::OpenFieldWithBox(const std::string& field) {
    using Main::Scripts::GamePlay::GiftBox::GiftBox;
    using Main::Scripts::GamePlay::GiftBox::GiftBoxTimer;
    // Only a field has this controller; for an expansion the pointer is null, so the name must be
    // that of a field.
    Main::Scripts::UnlockableFieldController* controller =
        ground(field)._unlockableFieldController.get();
    controller->OpenUnlockableField();
    GiftBox* box = nullptr;
    (void)RunUntil(
        [&] {
            world().ForEachObjectOfType<GiftBox>([&](GiftBox& candidate) {
                // Comparing controllers passes over boxes that belong to other fields. The timer
                // is read from the box's own object, which must carry one.
                if (candidate.unlockableFieldController.get() == controller &&
                    candidate.sceneObject().GetComponent<GiftBoxTimer>()->IsTimerStarted()) {
                    box = &candidate;
                }
            });
            return box != nullptr;
        },
        5.0);
    return box;
}

void LevelRun::Tap() {
    // Press and release are both handed to the script before a frame runs.
    script_->PointerDown(kScreenCentre).PointerUp();
    Frames(2);
}

glm::vec2 LevelRun::ScreenPointOf(const engine::Transform& widget) {
    const engine::Canvas* canvas = widget.sceneObject().GetComponentInParent<engine::Canvas>();
    glm::vec2 screen{0.0f};
    // The nearest canvas above the widget may be nested, so the projection is done by its root
    // canvas. A widget without a canvas, or one that cannot be projected, throws instead of giving
    // a point that would tap the wrong place.
    if (!canvas || !canvas->rootCanvas().WorldToScreenPoint(widget.position(), screen)) {
        throw std::invalid_argument(widget.sceneObject().name() + " is not on a screen canvas");
    }
    // The default screen is the reference screen, so screen pixels are script positions.
    return screen;
}

void LevelRun::AddSceneLoader() {
    // The builder captures this, which stays valid because a LevelRun can be neither copied nor
    // moved.
    world_->scenes().Register("SceneLoaderBoot", [this](engine::Scene&) {
        world_->CreateObject("GameManager")
            .AddComponent<Tavo::Corrin::SceneManagement::GameManager>();
    });
    world_->scenes().LoadSceneNow("SceneLoaderBoot");
}

void LevelRun::TapOn(const engine::Transform& widget) {
    script_->PointerDown(ScreenPointOf(widget)).PointerUp();
    Frames(2);
}

bool LevelRun::WalkTo(glm::vec3 target, float reach, double maxSeconds,
                      const std::function<void()>& everyFrame) {
    // The finger goes down once and stays down; the condition below then moves it before each
    // step, so the direction is corrected every frame.
    script_->PointerDown(kScreenCentre);
    const bool arrived = RunUntil(
        [&] {
            if (everyFrame) {
                everyFrame();
            }
            const glm::vec3 position = playerPosition();
            // Height is left out, and squared lengths are compared to save a root. A distance of
            // zero returns here, so the normalize below does not get a zero vector.
            const glm::vec2 away{target.x - position.x, target.z - position.z};
            if (glm::length2(away) <= reach * reach) {
                return true;
            }
            // Slow down near the target so a step never jumps across it.
            const float push = std::min(1.0f, glm::length(away) / 1.5f + 0.15f);
            // The push is full from 1.275 units away, since 1.275 / 1.5 + 0.15 = 1. At 0.3 units
            // it is 0.35, which puts the finger 52.5 pixels from the centre. The 0.15 keeps the
            // push from fading to nothing just before the target.
            script_->PointerMove(kScreenCentre + glm::normalize(away) * push * kJoystickReach);
            return false;
        },
        maxSeconds);
    // The finger is lifted after a timeout too, so a failed walk does not go on steering. The
    // extra frame lets the release take effect before the caller looks.
    script_->PointerUp();
    Frames(1);
    return arrived;
}

std::string LevelRun::activeScene() const {
    return world_->scenes().activeScene().name();
}

Main::Scripts::Player& LevelRun::player() const {
    return *Main::Scripts::Player::Instance();
}

Main::Scripts::StackMoney& LevelRun::stack() const {
    return *player().stackMoney;
}

glm::vec3 LevelRun::playerPosition() const {
    return player().transform().position();
}

GroundID& LevelRun::ground(const std::string& name) const {
    // The first ground with the name wins. An unknown name throws, so a typing mistake in a test
    // shows up as such.
    for (const auto& ground : SaveManager::Instance()->grounds) {
        if (ground->name() == name) {
            return *ground;
        }
    }
    throw std::invalid_argument("no ground named " + name);
}

Main::Scripts::SpawnMoney& LevelRun::spawner(const std::string& field) const {
    return *ground(field)._unlockableFieldController->spawnPoint;
}

Main::Scripts::UnlockSystem::Unlockable& LevelRun::unlockable(const std::string& name) const {
    GroundID& place = ground(name);
    // A field keeps its unlockable on the field controller, an expansion on its ExpandController;
    // a null field controller tells the two apart.
    if (auto* field = place._unlockableFieldController.get()) {
        return *field->unlockable;
    }
    return *place.ExpandController()->unlockable;
}

Main::Scripts::GamePlay::InteractionTriggers::UnlockTrigger& LevelRun::unlockPoint(
    const std::string& name) const {
    // The true argument makes the search include inactive objects: during the opening cutscene the
    // point is switched off, yet tests still need to fetch it.
    return *unlockable(name)
                .sceneObject()
                .GetComponentInChildren<
                    Main::Scripts::GamePlay::InteractionTriggers::UnlockTrigger>(true);
}

int32_t LevelRun::wallet() {
    return Tavo::Corrin::GameEconomy::PlayerMoney();
}

}  // namespace test
