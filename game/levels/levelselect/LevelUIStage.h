#pragma once

namespace Tavo::Corrin::UI::LevelScene {

// How a button of the level list shows its level.
enum class LevelUIStage {
    Success = 0,       // finished
    CurrentLevel = 1,  // the level reached so far
    Locked = 2,
};

}  // namespace Tavo::Corrin::UI::LevelScene
