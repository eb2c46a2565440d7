/*
 * Turns the paid share of the main expansion into a blend between grey and full colour. OnCreate
 * records the renderers and their original colours; creation and each petrol payment then start a
 * routine that waits two frames, reads the share and applies it. The payment subscription lives
 * only while the component is enabled.
 */
#include "game/levels/EndgameManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/framework/save/SaveManager.h"
#include "game/money/GroundID.h"
#include "game/petrol/PetrolManager.h"
#include "game/unlock/ExpandController.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts {
namespace {

// The paid fraction of the first requirement of the level's main expansion (its first
// ground), or none when the level has no such requirement.
std::optional<float> PaidFraction() {
    const SaveManager* save = SaveManager::Instance();
    if (!save || save->grounds.empty() || !save->grounds.front()) {
        return std::nullopt;
    }
    const ExpandController* area = save->grounds.front()->ExpandController();
    const UnlockSystem::Unlockable* unlockable = area ? area->unlockable.get() : nullptr;
    if (!unlockable || unlockable->requirements.empty()) {
        return std::nullopt;
    }
    const auto& first = unlockable->requirements.front();
    // Keeps the division below from dividing by zero.
    if (first.requiredAmount <= 0) {
        return std::nullopt;
    }
    // The casts keep the fraction: 30 paid of 120 gives 0.25, where integer division would give 0.
    return static_cast<float>(first.Spent) / static_cast<float>(first.requiredAmount);
}

glm::vec4 Grey(glm::vec4 colour) {
    // The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299.
    const float brightness = glm::dot(glm::vec3(colour), glm::vec3(0.299f, 0.587f, 0.114f));
    return {brightness, brightness, brightness, colour.a};
}

}  // namespace

void EndgameManager::OnCreate() {
    if (const engine::Transform* plane = _plane.get()) {
        for (engine::MeshRenderer* renderer :
             plane->sceneObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
            // Both lists grow together, because Apply pairs them by index.
            renderers.emplace_back(renderer);
            fullColors_.push_back(renderer->color);
        }
    }
    SetPlaneColor();
}

void EndgameManager::OnEnable() {
    if (auto* petrol = PetrolManager::Instance()) {
        const engine::Ref<EndgameManager> self(*this);
        spentPetrol_ = petrol->OnSpentPetrol.Subscribe([self] {
            if (self) {
                self->SetPlaneColor();
            }
        });
    }
}

void EndgameManager::OnDisable() {
    spentPetrol_ = {};
}

void EndgameManager::SetPlaneColor() {
    StartRoutine(SetPlaneColorCor());
}

engine::Routine EndgameManager::SetPlaneColorCor() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // Without a fraction the colours stay as they are.
    if (const std::optional<float> fraction = PaidFraction()) {
        Apply(_offset + *fraction * _scale);
    }
}

void EndgameManager::Apply(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (engine::MeshRenderer* renderer = renderers[i].get()) {
            // Blending starts from the stored colour, not the current one, so repeated calls do
            // not fade it further.
            renderer->color = glm::mix(Grey(fullColors_[i]), fullColors_[i], value_);
        }
    }
}

}  // namespace Main::Scripts
