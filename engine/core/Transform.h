#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/SiblingList.h"

namespace engine {

class MovedTransforms;
class SceneObject;

enum class Space { World, Self };

// Position, rotation and scale of a scene object, relative to its parent. The axes follow
// the usual game convention: +Y up, +Z forward, +X right; euler angles are degrees applied
// Z, then X, then Y.
class Transform final : public Object {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    ~Transform() override;

    [[nodiscard]] SceneObject& sceneObject() const { return owner_; }

    // --- local ---
    [[nodiscard]] glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 position);
    [[nodiscard]] glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat rotation);
    [[nodiscard]] glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale);
    [[nodiscard]] glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    // --- world ---
    [[nodiscard]] glm::vec3 position() const;
    void SetPosition(glm::vec3 position);
    [[nodiscard]] glm::quat rotation() const;
    void SetRotation(glm::quat rotation);
    [[nodiscard]] glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    [[nodiscard]] glm::vec3 lossyScale() const;
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

    [[nodiscard]] glm::vec3 forward() const;
    [[nodiscard]] glm::vec3 right() const;
    [[nodiscard]] glm::vec3 up() const;
    void SetForward(glm::vec3 direction);

    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});
    void LookAt(const Transform& target, glm::vec3 worldUp = {0, 1, 0});
    void Translate(glm::vec3 delta, Space space = Space::Self);
    void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);

    [[nodiscard]] const glm::mat4& localToWorldMatrix() const;
    // Goes up whenever the world placement may have changed: a move, turn or scale of this
    // transform or of an ancestor, or a new parent. A reader that notes the count and then
    // reads the world matrix (localToWorldMatrix, position, TransformPoint) sees a different
    // count after any later change. A transform watched by a MovedTransforms list joins it
    // whenever the count goes up.
    [[nodiscard]] uint32_t changeCount() const { return changeCount_; }
    [[nodiscard]] glm::mat4 worldToLocalMatrix() const;
    [[nodiscard]] glm::vec3 TransformPoint(glm::vec3 local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 TransformDirection(glm::vec3 local) const;
    [[nodiscard]] glm::vec3 InverseTransformDirection(glm::vec3 world) const;

    // --- hierarchy ---
    [[nodiscard]] Transform* parent() const { return parent_; }
    // keepWorldPosition: the object stays where it is in the world, its local values change.
    void SetParent(Transform* parent, bool keepWorldPosition = true);
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    // Room for `count` children, so that a parent that fills up later does not allocate then.
    void ReserveChildren(int count) { children_.Reserve(static_cast<size_t>(std::max(count, 0))); }
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_.items(); }
    // A direct child by name, or a path of names separated by '/'.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] Transform& root();
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Converts between quaternions and euler degrees in the Z, X, Y order used above.
    [[nodiscard]] static glm::quat FromEuler(glm::vec3 degrees);
    [[nodiscard]] static glm::vec3 ToEuler(glm::quat rotation);

private:
    friend class SceneObject;
    friend class World;
    friend class MovedTransforms;
    friend class SiblingList;
    void MarkDirty();
    [[nodiscard]] SiblingList& Siblings() const;

    SceneObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    SiblingList children_;
    int siblingSlot_ = -1;  // place on the parent's (or scene's) list, or -1
    mutable glm::mat4 localToWorld_{1.0f};
    mutable bool dirty_ = true;
    uint32_t changeCount_ = 0;
    MovedTransforms* watcher_ = nullptr;
    int watchCount_ = 0;
    int movedSlot_ = -1;  // place on the watcher's list, or -1
};

}  // namespace engine
