#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Canvas;
class SceneObject;
class UiRect;
}  // namespace engine

namespace Main::Scripts::Tutorial {

// A pointing hand that walks through a list of screen points, pressing and lifting where a
// point asks for it, over and over for as long as its hint is shown. Its tweens run in real
// time, so the hand keeps its pace while the game is slowed.
class PathFtue : public engine::Component {
public:
    struct PathPoint {
        bool shouldFingerPress = false;
        // A widget of the canvas, or a world object whose place on the screen is the point.
        engine::Ref<engine::SceneObject> target;
        float handSpeed = 600.0f;  // canvas units per second, of the move that arrives here
        glm::vec2 targetPos{0.0f};
    };

    std::vector<PathPoint> points;
    engine::Ref<engine::UiRect> handT;
    bool isLooped = false;
    // The hand's pressed rotation, in degrees.
    float xRotation = 30.0f;
    float yRotation = 0.0f;
    float zRotation = 15.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindTargets();
    [[nodiscard]] engine::Routine Loop();
    [[nodiscard]] engine::Routine MoveTo(const PathPoint& point);
    [[nodiscard]] engine::Routine Press(bool pressed);
    void PutHandOnFirstPoint();

    engine::Ref<engine::Canvas> canvas;
};

}  // namespace Main::Scripts::Tutorial
