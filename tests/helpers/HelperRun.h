#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/graphics/WorldBar.h"
#include "game/bank/Bank.h"
#include "game/helpers/HelperFillbarController.h"
#include "game/helpers/HelperPromptUI.h"
#include "game/helpers/HelperStateMachine.h"
#include "game/levels/UIManager.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/scenes/level/LevelData.h"
#include "game/scenes/level/LevelScene.h"
#include "game/services/RwManager.h"
#include "game/ui/InGameUI.h"
#include "level/LevelRun.h"

namespace test {

// A level run with the helpers in view: the shipped level or a small map given as JSON, the
// level started, with the ad manager in the scene. The ad manager plays no video by itself:
// FinishVideo stands in for a watched one.
class HelperRun : public LevelRun {
public:
    using LevelRun::LevelRun;

    void Start(const std::string& scene = "GameScene1") {
        Open(scene);
        Tap();
    }
    // Loaded, with the ad manager, and not started yet.
    void Open(const std::string& scene = "GameScene1") {
        Main::Scripts::Bank::moneyCount = 0;
        Load(scene);
        world().CreateObject("RwManager").AddComponent<Main::Scripts::RwManager>();
    }
    // A map of its own, e.g. a bank behind a fence.
    void StartMap(const std::string& json) {
        world().scenes().Register("HelperMap", [this, json](engine::Scene&) {
            Main::Scripts::BuildLevelScene(world(),
                                           Main::Scripts::ParseLevelData("HelperMap.json", json));
        });
        Start("HelperMap");
    }

    [[nodiscard]] std::vector<Main::Scripts::HelperStateMachine*> helpers() {
        return world().FindObjectsOfType<Main::Scripts::HelperStateMachine>();
    }
    [[nodiscard]] Main::Scripts::HelperStateMachine& helper(size_t index = 0) {
        return *helpers().at(index);
    }
    [[nodiscard]] static Main::Scripts::HelperFillbarController& bar(
        Main::Scripts::HelperStateMachine& helper) {
        return *helper.helperFillbarController;
    }
    [[nodiscard]] static Tavo::Corrin::UI::InGame::InGameUI& hud() {
        return *Tavo::Corrin::UI::UIManager::Instance()->InGameUI;
    }
    [[nodiscard]] static Main::Scripts::HelperPromptUI& prompt() { return *hud().helperPromptUI; }
    [[nodiscard]] static bool PromptShown() { return prompt().sceneObject().activeSelf(); }

    // Where the player stands to hire: in front of the helper, inside its reach.
    [[nodiscard]] static glm::vec3 BesideOf(const Main::Scripts::HelperStateMachine& helper) {
        return helper.transform().position() + glm::vec3(0.0f, 0.0f, -0.9f);
    }
    // Walks up to the helper and lets go of the joystick.
    bool WalkUpTo(Main::Scripts::HelperStateMachine& helper) {
        return WalkTo(BesideOf(helper), 0.2f, 20.0, [this, &helper] { WatchFilling(helper); });
    }
    bool WalkNear(Main::Scripts::HelperStateMachine& helper, glm::vec3 offset,
                  float reach = 0.25f) {
        return WalkTo(BesideOf(helper) + offset, reach, 20.0,
                      [this, &helper] { WatchFilling(helper); });
    }

    // Frames the helper's bar has been filling without a break: the player counted as
    // standing and nothing emptied the bar since.
    int filling = 0;
    void WatchFilling(Main::Scripts::HelperStateMachine& helper) {
        const Main::Scripts::HelperFillbarController& fillbar = bar(helper);
        filling = fillbar.canCountBegin && fillbar.fillbar->fill > 0.0f ? filling + 1 : 0;
    }
    // Frames of filling before the prompt shows, watched from the walk on; -1 when it does not
    // show within `limit` frames.
    int FillingBeforePrompt(Main::Scripts::HelperStateMachine& helper, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (PromptShown()) {
                return filling;
            }
            WatchFilling(helper);
            Frames(1);
        }
        return -1;
    }
    // A finished video of the given reward type.
    static void FinishVideo(const std::string& rewardType = "Helper") {
        Main::Scripts::RwManager::Instance()->OnRewardedAdResultCallback.Raise(
            Main::Scripts::RwManager::RwCallback::Finished, rewardType);
    }
    // Walks up to a sleeping helper, waits for its prompt and hires it.
    bool Hire(Main::Scripts::HelperStateMachine& helper) {
        if (!WalkUpTo(helper) || !RunUntil([] { return PromptShown(); }, 3.0)) {
            return false;
        }
        FinishVideo();
        Frames(1);
        return helper.IsAwaken();
    }
};

}  // namespace test
