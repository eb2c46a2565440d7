/*
 * Gives the HUD tests one ready-made level and the means to drive it. The constructor opens the
 * preferences and installs a scripted pointer; Load then registers the scene, builds it and runs
 * one frame. A test that needs stored values, such as a level number, writes them between the two.
 * After that, Tap, Frames and Seconds move the pointer and the time, and tests reach the parts
 * through the public members.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiRect.h"
#include "game/framework/pool/ObjectPooler.h"
#include "game/levels/UIManager.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/player/PlayerMoney.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerTriggerController.h"
#include "game/ui/CameraManager.h"
#include "game/ui/HudIconPrefabs.h"
#include "game/ui/HudPrefab.h"

namespace test {

// A level scene with what the HUD and the bank work with: the built HUD, a character with its
// carried stack and wallet, the camera manager with a bank camera, and the pools of notes and
// spend icons. The preferences store lives in memory for the fixture's life, or in `dataDir`
// when one is given. Pointer positions are reference-screen positions.
class HudScene {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The path is read here and not kept, so it need not outlive the call.
    explicit HudScene(const std::filesystem::path* dataDir = nullptr) {
        if (dataDir) {
            engine::Prefs::Open(*dataDir);
        } else {
            engine::Prefs::OpenInMemory();
        }
        auto& input = world.System<engine::InputSystem>();
        input.SetScreenSize(1125, 2436);
        // The input system owns the source, and this pointer only refers to it. The cast holds
        // because SetSource returns the source just handed in.
        script = &static_cast<engine::ScriptedInput&>(
            input.SetSource(std::make_unique<engine::ScriptedInput>()));
    }
    // Runs before the members are destroyed, so the store closes while the world still exists.
    ~HudScene() { engine::Prefs::Close(); }
    // Not copyable, because the registered scene function captures this object's address.
    HudScene(const HudScene&) = delete;
    HudScene& operator=(const HudScene&) = delete;

    // Builds the scene; `extra` adds more objects to it. The HUD's start has run afterwards.
    void Load(const std::function<void()>& extra = {}) {
        world.scenes().Register("GameScene1", [this, extra](engine::Scene&) {
            BuildPools();
            hud = Main::Scripts::BuildHud();
            BuildCameras();
            BuildPlayer();
            if (extra) {
                extra();
            }
        });
        world.scenes().LoadSceneNow("GameScene1");
        // One frame lets the start methods run before a test looks at the HUD.
        Frames(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame);
        }
    }
    // Rounds to the nearest frame, so half a second is 30 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Press and release each get a frame of their own. If both fell into one frame, the press
    // might never be seen.
    void Tap(glm::vec2 at) {
        script->PointerDown(at);
        Frames(1);
        script->PointerUp();
        Frames(1);
    }
    // The centre of a widget on the reference screen.
    [[nodiscard]] static glm::vec2 CentreOf(const engine::Component& widget) {
        // A widget without a UiRect yields the origin.
        const auto* rect = widget.sceneObject().GetComponent<engine::UiRect>();
        return rect ? rect->ScreenRect().center() : glm::vec2(0.0f);
    }

    // Usable only after Load, which fills in the parts that these accessors dereference.
    [[nodiscard]] Tavo::Corrin::UI::InGame::InGameUI& inGameUI() const { return *hud.inGameUI; }
    [[nodiscard]] Main::Scripts::BankUI& bankUI() const { return *hud.bankUI; }

    // Declared ahead of the pointers and HUD handles that refer into it, so it is destroyed after
    // them.
    engine::World world;
    engine::ScriptedInput* script = nullptr;
    Main::Scripts::HudParts hud;
    Main::Scripts::Player* player = nullptr;
    Main::Scripts::StackMoney* stack = nullptr;
    Main::Scripts::PlayerTriggerController* contacts = nullptr;
    Main::Scripts::PlayerMovement* movement = nullptr;
    engine::SceneObject* bankCamera = nullptr;

private:
    void BuildPools() {
        auto& pooler =
            world.CreateObject("ObjectPooler").AddComponent<Tavo::Corrin::ObjectPooler>();
        // Notes and sparkles need no looks here, so their prefabs add nothing to the object.
        pooler.Pools.push_back({"Money", {"Note", [](engine::SceneObject&) {}}, 0});
        pooler.Pools.push_back({"MoneyParticle", {"Sparkle", [](engine::SceneObject&) {}}, 0});
        pooler.Pools.push_back({"MoneyIcon", Main::Scripts::MoneyIconPrefab(), 6});
    }

    void BuildCameras() {
        auto& cameras =
            world.CreateObject("CameraManager").AddComponent<Main::Scripts::CameraManager>();
        bankCamera = &world.CreateObject("BankCam");
        cameras.bankCam = bankCamera->AddComponent<engine::VirtualCamera>();
        // Starts switched off, so a test can tell that opening the bank switched it on.
        bankCamera->SetActive(false);
    }

    void BuildPlayer() {
        engine::SceneObject& root = world.CreateObject("Player");
        player = &root.AddComponent<Main::Scripts::Player>();
        contacts = &root.AddComponent<Main::Scripts::PlayerTriggerController>();
        movement = &root.AddComponent<Main::Scripts::PlayerMovement>();
        auto& wallet = root.AddComponent<Main::Scripts::PlayerMoney>();
        stack = &root.AddComponent<Main::Scripts::StackMoney>();
        stack->stackStartPoint = world.CreateObject("StackPoint", &root.transform()).transform();
        engine::SceneObject& sign = world.CreateObject("MaxCapacity", &root.transform());
        // The label stays active itself and is hidden through its parent, so switching the sign on
        // is enough to show it.
        player->maxCapacityText = world.CreateObject("MaxCapacityText", &sign.transform())
                                      .AddComponent<engine::WorldLabel>("MAX");
        sign.SetActive(false);
        // The components are wired to the player by hand once all of them exist, since no prefab
        // does it here.
        player->playerTriggerController = *contacts;
        player->playerMovement = *movement;
        player->playerMoney = wallet;
        player->stackMoney = *stack;
    }
};

}  // namespace test
