#pragma once

namespace Main::Scripts {
class GroundID;
}
namespace Main::Scripts::UnlockSystem {
class Unlockable;
}

namespace Main::Scripts {

// What a ground asks for before it opens: its field's or its expansion's Unlockable, or null
// when it has neither.
[[nodiscard]] UnlockSystem::Unlockable* PaymentOf(const GroundID& ground);

}  // namespace Main::Scripts
