/*
 * Turns a scene's list of root transforms into their objects, either as a separate vector that
 * stays intact while roots are destroyed, or as the first whose name matches.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace engine {

std::vector<SceneObject*> Scene::rootObjects() const {
    std::vector<SceneObject*> objects;
    objects.reserve(roots_.size());
    for (Transform* root : roots_.items()) {
        objects.push_back(&root->sceneObject());
    }
    return objects;
}

SceneObject* Scene::FindRoot(const std::string& name) const {
    for (Transform* root : roots_.items()) {
        if (root->sceneObject().name() == name) {
            return &root->sceneObject();
        }
    }
    return nullptr;
}

}  // namespace engine
