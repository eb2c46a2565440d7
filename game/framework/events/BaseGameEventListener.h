#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "game/framework/events/BaseGameEvent.h"
#include "game/framework/events/IGameEventListener.h"

namespace TavoCorrin::GameEvents {

// A scene component that forwards every raise of its channel E to its response list R while
// it is enabled. Without a channel it does nothing.
template <class T, class E, class R>
class BaseGameEventListener : public engine::Component, public IGameEventListener<T> {
    static_assert(std::is_base_of_v<BaseGameEvent<T>, E>, "E is a channel of T");

public:
    [[nodiscard]] const std::shared_ptr<E>& GameEvent() const { return gameEvent; }
    // Moves an enabled listener from its old channel to the new one.
    void SetGameEvent(std::shared_ptr<E> channel) {
        if (isActiveAndEnabled() && gameEvent) {
            gameEvent->UnregisterListener(*this);
        }
        gameEvent = std::move(channel);
        if (isActiveAndEnabled() && gameEvent) {
            gameEvent->RegisterListener(*this);
        }
    }
    [[nodiscard]] R& OnEventResponse() { return eventResponse; }

    void OnEventRaised(const T& item) override { eventResponse.Invoke(item); }

protected:
    void OnEnable() override {
        if (gameEvent) {
            gameEvent->RegisterListener(*this);
        }
    }
    void OnDisable() override {
        if (gameEvent) {
            gameEvent->UnregisterListener(*this);
        }
    }

private:
    std::shared_ptr<E> gameEvent;
    R eventResponse;
};

}  // namespace TavoCorrin::GameEvents
