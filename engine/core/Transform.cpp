/*
 * Stores placement as local position, rotation and scale, and derives world values from the parent
 * chain. World setters end in the local ones, which call MarkDirty to flag the subtree; the world
 * matrix is rebuilt only when next read, ancestors first. World rotation and scale are multiplied
 * up the chain on each call. Hierarchy changes must keep parent_ in step with the sibling list the
 * transform sits on.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/MovedTransforms.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Maps an angle into 0 up to 360. fmod keeps the sign of its input, so -450 gives -90, which
// becomes 270.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Values a hair below 360 read as 0, so round trips of 0 stay 0.
    return wrapped >= 359.9999f ? 0.0f : wrapped;
}

}  // namespace

Transform::~Transform() {
    if (watcher_) {
        watcher_->Unlist(*this);  // a list must never reach a freed transform
    }
}

// Relies on the rule that everything below a dirty transform is dirty too, which holds because
// reading a child's matrix cleans its ancestors first. Several changes between two reads therefore
// raise changeCount_ just once.
void Transform::MarkDirty() {
    if (dirty_) {
        return;  // children were marked when this one was
    }
    dirty_ = true;
    ++changeCount_;
    if (watcher_) {
        watcher_->Moved(*this);
    }
    for (Transform* child : children_.items()) {
        child->MarkDirty();
    }
}

void Transform::SetLocalPosition(glm::vec3 position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(FromEuler(degrees));
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::toMat4(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(glm::vec3 position) {
    // The parent's inverse matrix makes the point local: under an unrotated, unscaled parent at
    // (10, 0, 0), world (12, 0, 0) is stored as (2, 0, 0).
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(FromEuler(degrees));
}

// Multiplies axis by axis and ignores rotations in between, so it is only approximate when a
// turned child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::SetForward(glm::vec3 direction) {
    LookAt(position() + direction);
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    glm::vec3 direction = worldTarget - position();
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    direction = glm::normalize(direction);
    // Looking within about 0.8 degrees of worldUp leaves the roll undefined, so an axis that is
    // not parallel replaces it: looking straight up (0, 1, 0) has z of 0, so +Z serves.
    if (std::abs(glm::dot(direction, glm::normalize(worldUp))) > 0.9999f) {
        worldUp = std::abs(direction.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    }
    SetRotation(glm::quatLookAtLH(direction, worldUp));
}

void Transform::LookAt(const Transform& target, glm::vec3 worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::Translate(glm::vec3 delta, Space space) {
    // A Self delta is turned but not scaled: with a world rotation of 90 degrees about Y, (0, 0,
    // 1) moves one unit along world +X.
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
    glm::quat turn = FromEuler(eulerDegrees);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const {
    return rotation() * local;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
    if (parent == parent_) {
        return;
    }
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        return;  // a transform cannot become its own ancestor
    }
    // Taken before the parent changes. Reading the position also cleans this transform, so the
    // later MarkDirty gets past its early return and the change is counted.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();

    // Siblings picks the list from parent_, so removal must come before the assignment and adding
    // after it.
    Siblings().Remove(*this);
    parent_ = parent;
    Siblings().Add(*this);
    MarkDirty();
    dirty_ = true;

    if (keepWorldPosition) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        glm::vec3 scale = localScale_;
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 2 under a parent of scale 4 is stored as 0.5. Where the parent's scale
            // is 0 there is no quotient, and the axis keeps its local value.
            if (parentScale[axis] != 0.0f) {
                scale[axis] = worldScale[axis] / parentScale[axis];
            }
        }
        SetLocalScale(scale);
    }
    owner_.OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_.items()[static_cast<size_t>(index)];
}

// Walks one name per round: "Arm/Hand" looks for Arm here, then Hand below it. The first sibling
// with a matching name wins, and the search does not go back to try a later one. An empty path
// gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_.items()) {
            if (child->owner_.name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

SiblingList& Transform::Siblings() const {
    if (parent_) {
        return parent_->children_;
    }
    return owner_.scene().roots_;
}

int Transform::GetSiblingIndex() const {
    return static_cast<int>(Siblings().IndexOf(*this));
}

// The index counts positions with this transform already taken out. World placement does not
// depend on sibling order, so nothing is marked dirty.
void Transform::SetSiblingIndex(int index) {
    SiblingList& siblings = Siblings();
    siblings.Remove(*this);
    siblings.Insert(*this, static_cast<size_t>(std::max(index, 0)));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

glm::quat Transform::FromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Column 2 of the matrix is (sinY * cosX, -sinX, cosY * cosX), so X comes from asin and Y from
// atan2. The clamp keeps rounding from pushing asin out of its domain.
glm::vec3 Transform::ToEuler(glm::quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; the rotation is Ry * Rx * Rz.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With X near 90 or -90 degrees, Y and Z turn about the same axis, so Z is set to 0 and Y
        // takes the whole turn: (90, 30, 10) reads back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)),
            WrapDegrees(glm::degrees(z))};
}

}  // namespace engine
