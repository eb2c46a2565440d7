#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace Main::Scripts {

// The character's skins, granted one after another and remembered across runs.
class PlayerModelController : public engine::Component {
public:
    static constexpr const char* kActiveSkinIndexKey = "ActiveSkinIndex";
    static constexpr const char* kPreviousActiveSkinIndexKey = "PreviousActiveSkinIndex";

    // The skin models in the order they are granted.
    std::vector<engine::Ref<engine::SceneObject>> skins;

    // -1 while no skin has been granted.
    [[nodiscard]] static int32_t ActiveSkinIndex();
    static void SetActiveSkinIndex(int32_t value);
    [[nodiscard]] static int32_t PreviousActiveSkinIndex();
    static void SetPreviousActiveSkinIndex(int32_t value);

    [[nodiscard]] bool AnySkinLeft() const;
    // Grants the next skin, if any is left, and shows it.
    void SetNewSkin();
    // Shows the stored skin in place of the one shown before.
    void CheckSkin();

protected:
    void OnEnable() override;

private:
    // The skin at index, or null when the scene has no skin there.
    [[nodiscard]] engine::SceneObject* SkinAt(int32_t index) const;
};

}  // namespace Main::Scripts
