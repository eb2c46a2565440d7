#pragma once

#include <cstdint>

#include "engine/event/Event.h"
#include "game/framework/singleton/Singleton.h"

namespace Main::Scripts {

// The level's petrol count: +1 for every can picked up, -1 for every unit paid at an unlock
// point, stored under "petrol" after every change.
class PetrolManager : public Tavo::Corrin::Singleton<PetrolManager> {
public:
    // Takes one unit; false, changing nothing, when there is none.
    bool SpendPetrol();
    // Adds the unit of a can that was picked up (the handler of OnTakenPetrol).
    void CalculateTotalSquareFeet();

    // Raised when a can is picked up.
    engine::Event<> OnTakenPetrol;
    // Raised by the unlock point once per petrol unit paid.
    engine::Event<> OnSpentPetrol;
    // Petrol held, never below 0.
    int32_t totalPetrol = 0;

protected:
    void OnCreate() override;

private:
    engine::Subscription takenPetrol_;
};

}  // namespace Main::Scripts
