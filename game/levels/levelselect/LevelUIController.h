#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Tavo::Corrin::UI::LevelScene {

// The level list: one numbered button per level, twice as many as there are game scenes
// (level numbers wrap past the end of the scene list). Levels below the one reached are
// finished, the reached one is current, the rest are locked. Pressing an open level loads it;
// presses after the first are ignored while it loads.
class LevelUIController : public engine::Component {
public:
    // Scene values. The recipe of one button (a LevelUI with its children), built once per
    // level under `content`, in rows of `columns` from the top left, `cellSize` apart.
    engine::Prefab template_;
    bool UnlockAll = false;
    engine::Ref<engine::Transform> content;
    int32_t columns = 3;
    glm::vec2 cellSize{300.0f, 300.0f};

    bool isLoadingScene = false;

    void OnLevelUIClicked(int32_t buttonId);

protected:
    // Builds the buttons.
    void OnStart() override;

private:
    void PlaceInGrid(engine::Transform& button, int32_t index) const;
};

}  // namespace Tavo::Corrin::UI::LevelScene
