/*
 * Answers questions about inherited group settings by walking from an object up to its root and
 * folding in each enabled group; nothing is cached, so a query sees the current values at the cost
 * of a full walk.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

template <class Visit>
void ForEachGroupAbove(const SceneObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (const CanvasGroup* group = t->sceneObject().GetComponent<CanvasGroup>();
            group && group->enabled()) {
            visit(*group);
        }
    }
}

}  // namespace

float CanvasGroup::GroupAlpha(const SceneObject& object) {
    // One is the result when no group is found; two nested groups at 0.5 give 0.25.
    float alpha = 1.0f;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}

}  // namespace engine
