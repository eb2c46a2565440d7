#pragma once

#include <cstdint>

#include "engine/event/Event.h"
#include "game/framework/singleton/Singleton.h"

namespace Main::Scripts {

// The level's petrol count: +1 for every can picked up, -1 for every unit paid at an unlock
// point, stored under "petrol" after every change.
class PetrolManager : public Tavo::Corrin::Singleton<PetrolManager> {
public:
    // Takes one unit: saves the new count, refreshes the counter and raises OnSpentPetrol.
    // False, changing nothing, when there is none. Whatever is paid with petrol must come
    // through here, so a unit can pay only once.
    bool SpendPetrol();
    // Adds the unit of a can that was picked up (the handler of OnTakenPetrol).
    void CalculateTotalSquareFeet();

    // Raised when a can is picked up.
    engine::Event<> OnTakenPetrol;
    // Raised once for every unit spent.
    engine::Event<> OnSpentPetrol;
    // Petrol held, never below 0.
    int32_t totalPetrol = 0;

protected:
    void OnCreate() override;

private:
    // Petrol already paid into the level's main expansion (the first saved ground).
    [[nodiscard]] static int32_t PetrolPaidIntoExpansion();
    static void RefreshCounter();

    engine::Subscription takenPetrol_;
};

}  // namespace Main::Scripts
