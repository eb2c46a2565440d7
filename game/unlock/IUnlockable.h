#pragma once

namespace Main::Scripts::UnlockSystem {

// A hook for a child of an unlockable place that plays its own opening.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;
    virtual void CoolUnlock() = 0;
    virtual void InstantUnlock() = 0;
};

}  // namespace Main::Scripts::UnlockSystem
