/*
 * Turns anchors, pivot and size into transform positions, and maps screen points into the
 * rectangle and its corners out to the screen. Sizes are worked out on demand from the parents'
 * rectangles; only positions are written to transforms. The layout setters go through
 * ChangeLayout, which holds the anchored position across the change and then lays out the
 * rectangles below.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

ObjectId ParentId(const Transform& t) {
    return t.parent() ? t.parent()->id() : ObjectId{};
}

}  // namespace

void UiRect::OnCreate() {
    // From here on the rectangle keeps its anchored position when its parent changes size.
    SetAnchoredPosition(anchoredPosition());
}

template <class Change>
void UiRect::ChangeLayout(Change change) {
    // Read before the change, because an unsynced rectangle derives its anchored position from the
    // anchors and pivot about to be replaced.
    const glm::vec2 anchored = anchoredPosition();
    change();
    SetAnchoredPosition(anchored);
    RelayoutChildren();
}

void UiRect::SetAnchorMin(glm::vec2 anchor) {
    ChangeLayout([&] { anchorMin_ = anchor; });
}

void UiRect::SetAnchorMax(glm::vec2 anchor) {
    ChangeLayout([&] { anchorMax_ = anchor; });
}

void UiRect::SetAnchors(glm::vec2 min, glm::vec2 max) {
    ChangeLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void UiRect::SetPivot(glm::vec2 pivot) {
    ChangeLayout([&] { pivot_ = pivot; });
}

void UiRect::SetSizeDelta(glm::vec2 size) {
    ChangeLayout([&] { sizeDelta_ = size; });
}

// The stored positions count only under the parent they were written for; after a move to another
// parent the anchored position is derived afresh from the transform.
bool UiRect::Synced() const {
    return synced_ && syncedParent_ == ParentId(transform());
}

glm::vec2 UiRect::anchoredPosition() const {
    const glm::vec2 local = glm::vec2(transform().localPosition());
    if (!Synced()) {
        return local - AnchorReference();
    }
    // If position 10 was written as local 60 and a tween has since moved the transform to 65, this
    // gives 15.
    return anchoredPosition_ + (local - writtenLocalPosition_);
}

void UiRect::SetAnchoredPosition(glm::vec2 position) {
    Transform& t = transform();
    const glm::vec2 local = AnchorReference() + position;
    t.SetLocalPosition(glm::vec3(local, t.localPosition().z));
    anchoredPosition_ = position;
    writtenLocalPosition_ = local;
    syncedParent_ = ParentId(t);
    synced_ = true;
}

void UiRect::RelayoutChildren() {
    for (Transform* child : transform().children()) {
        if (UiRect* r = child->sceneObject().GetComponent<UiRect>()) {
            // Not a no-op: the getter returns the position kept from before the parent changed,
            // and the setter adds it to the new anchor reference.
            r->SetAnchoredPosition(r->anchoredPosition());
            // Runs after this child is placed. A child without a UiRect ends the descent on its
            // branch.
            r->RelayoutChildren();
        }
    }
}

UiRect* UiRect::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->sceneObject().GetComponent<UiRect>() : nullptr;
}

Rect UiRect::ParentRectOrEmpty() const {
    const UiRect* parent = parentRect();
    return parent ? parent->rect() : Rect{};
}

glm::vec2 UiRect::AnchorReference() const {
    const Rect parent = ParentRectOrEmpty();
    // The pivot picks the point between the anchors: with anchors 0.25 and 0.75 and pivot 0, it is
    // a quarter of the way across the parent.
    return parent.PointAt(glm::mix(anchorMin_, anchorMax_, pivot_));
}

Rect UiRect::rect() const {
    glm::vec2 size;
    const Canvas* own = sceneObject().GetComponent<Canvas>();
    if (own && own->isRootCanvas() && own->isScreenSpace()) {
        size = own->screenSizeInCanvasUnits();
    } else {
        // A parent 200 wide, anchors 0.25 and 0.75 and a sizeDelta of 20 give 200 * 0.5 + 20 =
        // 120.
        size = ParentRectOrEmpty().size * (anchorMax_ - anchorMin_) + sizeDelta_;
    }
    return {-pivot_ * size, size};
}

const Canvas* UiRect::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (const Canvas* c = t->sceneObject().GetComponent<Canvas>()) {
            return &c->rootCanvas();
        }
    }
    return nullptr;
}

std::array<glm::vec3, 4> UiRect::GetWorldCorners() const {
    const Rect r = rect();
    const glm::vec2 lo = r.min;
    const glm::vec2 hi = r.max();
    const Transform& t = transform();
    return {t.TransformPoint({lo.x, lo.y, 0.0f}), t.TransformPoint({lo.x, hi.y, 0.0f}),
            t.TransformPoint({hi.x, hi.y, 0.0f}), t.TransformPoint({hi.x, lo.y, 0.0f})};
}

Rect UiRect::ScreenRect() const {
    const Canvas* c = canvas();
    if (!c) {
        return {};
    }
    // Starts inverted, so that the first corner replaces both bounds.
    glm::vec2 lo{std::numeric_limits<float>::max()};
    glm::vec2 hi{std::numeric_limits<float>::lowest()};
    for (const glm::vec3& corner : GetWorldCorners()) {
        glm::vec2 screen;
        if (!c->WorldToScreenPoint(corner, screen)) {
            return {};
        }
        lo = glm::min(lo, screen);
        hi = glm::max(hi, screen);
    }
    return {lo, hi - lo};
}

bool UiRect::ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const {
    const Canvas* c = canvas();
    Ray ray;
    if (!c || !c->ScreenPointToRay(screen, ray)) {
        return false;
    }
    // Intersect the ray with the rectangle's plane (its local z = 0).
    const glm::mat4 toLocal = transform().worldToLocalMatrix();
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    // The fourth component 0 keeps the matrix's translation out of the direction. It is not
    // normalised, which leaves the intersection below correct under scaling.
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    if (std::abs(direction.z) < 1e-6f) {
        return false;
    }
    // Solves origin.z + along * direction.z = 0; origin.z 10 and direction.z -2 give 5.
    const float along = -origin.z / direction.z;
    if (!c->isScreenSpace() && along < 0.0f) {
        return false;  // behind the camera
    }
    local = glm::vec2(origin + direction * along);
    return true;
}

bool UiRect::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

}  // namespace engine
