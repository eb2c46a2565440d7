/*
 * Looks up the rectangle on the graphic's own object at each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

UiRect* Graphic::rect() const {
    return sceneObject().GetComponent<UiRect>();
}

}  // namespace engine
