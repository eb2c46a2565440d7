#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace Main::Scripts::Tutorial {

// The tutorial canvas over the HUD: the joystick hint (a hand that drags from the middle of
// the screen towards the first field), the unlock point hint, the unused drag-and-drop hint
// and the first-petrol message; and the manager of the first-petrol camera cut. In a tutorial
// level the unlock point hint also shows the way to the first field to buy. Built after the
// grounds, the HUD, the camera rig and the cutscenes.
void BuildTutorial(engine::World& world, engine::Transform& hudRoot, bool tutorialLevel);

}  // namespace Main::Scripts::Tutorial
