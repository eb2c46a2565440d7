#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/singleton/Singleton.h"

namespace Main::Scripts {

class GroundID;

// Speeds up the note growth of every field of the level when the harvest speed is upgraded.
// The shortened intervals live in the running scene; a reloaded scene shortens them again
// for the stored harvest speed level.
class HarvestSpeedManager : public Tavo::Corrin::Singleton<HarvestSpeedManager> {
public:
    // Every field's spawner interval loses decreasedRate of its current value.
    void IncreaseHarvestSpeed();

    // The share by which one upgrade shortens a field's interval.
    float decreasedRate = 0.4f;
    // The level's grounds, copied from the SaveManager when this is created.
    std::vector<engine::Ref<GroundID>> fields;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ScaleIntervals(double factor);
};

}  // namespace Main::Scripts
