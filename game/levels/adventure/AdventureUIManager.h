#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Image;
class MeshRenderer;
class SceneObject;
class Text;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace Adventure::UI {

// The adventure screen's journey: the next three levels by name, the money rising, the bar
// filling and the plane flying its path, then the character's jump onto the next stop, and
// the tap-to-start. In first-entry mode only the jump plays.
class AdventureUIManager : public engine::Component {
public:
    // Scene values.
    engine::Ref<engine::Transform> _plane;
    // The character; its animator is the first one among its children.
    engine::Ref<engine::Transform> _stickman;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::VirtualCamera> _cam;
    engine::Ref<engine::Transform> _target;
    // Takes on the colour of _targetMat while the bar fills.
    engine::Ref<engine::MeshRenderer> _targetRenderer;
    glm::vec4 _targetMat{1.0f};
    engine::Ref<engine::SceneObject> _moneys;
    std::vector<engine::Ref<engine::Transform>> _path;
    engine::Ref<engine::Text> _currentLevelText;
    engine::Ref<engine::Text> _nextLevelText;
    engine::Ref<engine::Text> _thirdLevelText;
    bool _isfirst = false;

    engine::Ref<engine::Animator> _animator;

    void StartAnimation();

protected:
    void OnStart() override;

private:
    engine::Routine Intro();
    engine::Routine Animation();
    engine::Routine Journey();
    engine::Routine Fly();
    engine::Routine Jump();
    void ShowLabels() const;
    // Turns the plane to face the way it moved since the last update.
    void FaceAlongFlight();

    glm::vec3 planeWasAt_{0.0f};
};

}  // namespace Adventure::UI
