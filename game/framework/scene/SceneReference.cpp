/*
 * Derives a scene's registration name from its path by cutting at the last slash of either kind
 * and dropping the extension.
 */
#include "game/framework/scene/SceneReference.h"

namespace Tavo::Corrin {

std::string SceneReference::Name() const {
    const size_t slash = scenePath.find_last_of("/\\");
    std::string name = slash == std::string::npos ? scenePath : scenePath.substr(slash + 1);
    // A dot at position 0 is kept, so ".scene" stays whole instead of becoming an empty name.
    if (const size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    return name;
}

}  // namespace Tavo::Corrin
