#pragma once

namespace TavoCorrin::GameEvents {

// Something a channel of T hands each raise to.
template <class T>
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised(const T& item) = 0;
};

}  // namespace TavoCorrin::GameEvents
