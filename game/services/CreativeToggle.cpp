/*
 * Times a press on its object and asks the game manager for the level-select scene once it has
 * lasted long enough. The trigger's handlers only set or clear isDown; the per-frame update does
 * the counting and the jump, so both sides share that flag.
 */
#include "game/services/CreativeToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/EventTrigger.h"
#include "game/framework/scene/GameManager.h"

namespace Tavo::Corrin::CreativeBuild {

void CreativeToggle::JumpToLevelSelect() {
    auto* loader = SceneManagement::GameManager::Instance();
    if (!loader) {
        return;
    }
    // A build without the scene stays where it is: loading a scene that is not there would
    // end the run.
    const auto& lists = loader->sceneLoadSettingsSo;
    if (!lists || !sceneObject().world().scenes().IsRegistered(lists->levelSelectScene.Name())) {
        engine::Log::Warn("CreativeToggle: this build has no level select scene");
        return;
    }
    loader->LoadLevelSelectScene(false);
}

void CreativeToggle::OnStart() {
    auto* trigger = sceneObject().GetComponent<engine::EventTrigger>();
    if (!trigger) {
        engine::Log::Warn("CreativeToggle: no event trigger on {}", sceneObject().name());
        return;
    }
    down_ = trigger->Entry(engine::EventTrigger::Type::PointerDown).Subscribe([this] {
        engine::Log::Info("Down");
        isDown = true;
    });
    up_ = trigger->Entry(engine::EventTrigger::Type::PointerUp).Subscribe([this] {
        engine::Log::Info("Up");
        isDown = false;
    });
}

void CreativeToggle::OnUpdate() {
    if (isDown) {
        elapsedTime += engine::Time::deltaTime();
        if (elapsedTime >= kHoldSeconds) {
            JumpToLevelSelect();
            // Clearing the flag ends the hold although the finger may still be down, so another
            // jump needs a new press; the check below then zeroes the timer in the same frame.
            isDown = false;
        }
    }
    // Holds do not add up: after a release at 2.9 s the next update puts the timer back to 0.
    if (!isDown) {
        elapsedTime = 0.0f;
    }
}

}  // namespace Tavo::Corrin::CreativeBuild
