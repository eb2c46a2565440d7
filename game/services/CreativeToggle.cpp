#include "game/services/CreativeToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/EventTrigger.h"
#include "game/framework/scene/GameManager.h"

namespace Tavo::Corrin::CreativeBuild {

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
            if (auto* loader = SceneManagement::GameManager::Instance()) {
                loader->LoadLevelSelectScene(false);
            }
            isDown = false;
        }
    }
    if (!isDown) {
        elapsedTime = 0.0f;
    }
}

}  // namespace Tavo::Corrin::CreativeBuild
