#pragma once

#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Tavo::Corrin {

// Base of the scene-wide managers. Instance() finds the one live component of type T in the
// loaded scenes and caches it; it never creates one, and a manager that must survive scene
// loads keeps itself across scenes. Use: `class Player : public Singleton<Player>`.
template <class T>
class Singleton : public engine::Component {
public:
    // The cached manager, found again once the cached one is gone; nullptr when none lives.
    [[nodiscard]] static T* Instance() {
        const std::scoped_lock guard(_lock);
        if (!_instance) {
            engine::World* world = engine::World::CurrentOrNull();
            _instance = world ? world->FindObjectOfType<T>() : nullptr;
        }
        return static_cast<T*>(_instance.get());
    }

private:
    static inline std::mutex _lock;
    // Held as a component: T is not complete where this base is instantiated.
    static inline engine::Ref<engine::Component> _instance;
};

}  // namespace Tavo::Corrin
