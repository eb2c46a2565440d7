#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/framework/events/IGameEventListener.h"

namespace TavoCorrin::GameEvents {

// A channel shared by the components of a scene: raising it hands the value to every
// registered listener, newest first, so a listener may unregister itself while it is called.
// Listeners keep the channel alive (they hold it by shared_ptr) while they are registered.
template <class T>
class BaseGameEvent {
public:
    virtual ~BaseGameEvent() = default;

    void Raise(const T& item) {
        for (size_t i = _eventListeners.size(); i-- > 0;) {
            // A listener may have removed others below it.
            if (i < _eventListeners.size()) {
                _eventListeners[i]->OnEventRaised(item);
            }
        }
    }
    // Adds the listener at the end, once.
    void RegisterListener(IGameEventListener<T>& listener) {
        if (std::find(_eventListeners.begin(), _eventListeners.end(), &listener) ==
            _eventListeners.end()) {
            _eventListeners.push_back(&listener);
        }
    }
    void UnregisterListener(IGameEventListener<T>& listener) {
        std::erase(_eventListeners, &listener);
    }
    [[nodiscard]] size_t ListenerCount() const { return _eventListeners.size(); }

private:
    std::vector<IGameEventListener<T>*> _eventListeners;
};

}  // namespace TavoCorrin::GameEvents
