/*
 * Walks the hierarchy under each enabled root canvas depth first, then compares the winners of the
 * canvases. The Walk record is shared by the whole recursion and carries the counter and the best
 * hit so far, while the blocked flag is passed by value and so affects only the subtree where it
 * was raised.
 */
#include "engine/ui/UiRaycaster.h"

#include <tuple>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

Graphic* UiRaycaster::Topmost(const World& world, glm::vec2 screen) {
    // Without a list of the canvases, so that looking under a point every frame takes
    // nothing from the heap.
    Hit best;
    world.ForEachObjectOfType<Canvas>([&](const Canvas& canvas) {
        // Nested canvases are passed over here because the walk from their root reaches them.
        if (!canvas.isRootCanvas() || !canvas.isActiveAndEnabled()) {
            return;
        }
        Walk walk{screen, canvas.isScreenSpace(), canvas.sortingOrder, 0, {}};
        Visit(canvas.transform(), false, walk);
        if (walk.best.graphic && (!best.graphic || Above(walk.best, best))) {
            best = walk.best;
        }
    });
    return best.graphic;
}

void UiRaycaster::Visit(const Transform& t, bool blocked, Walk& walk) {
    const SceneObject& object = t.sceneObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) {
        return;  // a disabled canvas hides everything below it
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
        group && group->enabled() && !group->blocksRaycasts) {
        blocked = true;
    }
    Graphic* graphic = object.GetComponent<Graphic>();
    const int order = walk.order++;
    if (!blocked && graphic && graphic->raycastTarget && graphic->isActiveAndEnabled()) {
        const UiRect* rect = graphic->rect();
        if (rect && rect->ContainsScreenPoint(walk.screen)) {
            // Replaces an earlier hit without comparing: objects are visited from bottom to top,
            // so the later one is above.
            walk.best = {graphic, walk.screenSpace, walk.sortingOrder, order};
        }
    }
    for (const Transform* child : t.children()) {
        Visit(*child, blocked, walk);
    }
}

bool UiRaycaster::Above(const Hit& a, const Hit& b) {
    // Compared left to right with true above false: a screen-space canvas of sortingOrder 0 beats
    // a world-space one of 10.
    return std::tie(a.screenSpace, a.sortingOrder, a.order) >
           std::tie(b.screenSpace, b.sortingOrder, b.order);
}

}  // namespace engine
