#pragma once

namespace Main::Scripts {

// Something the character can touch in the world: the start of a contact calls
// OnInteractEnter.
class IInteractable {
public:
    IInteractable() = default;
    IInteractable(const IInteractable&) = delete;
    IInteractable& operator=(const IInteractable&) = delete;
    virtual void OnInteractEnter() = 0;

protected:
    ~IInteractable() = default;
};

}  // namespace Main::Scripts
