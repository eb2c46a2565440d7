#pragma once

#include "engine/core/Component.h"

namespace Main::Scripts {

// The boot scene's start-up: shows the boot screen for at least minimumSeconds, then loads
// the scene of the stored level through the scene loader.
class BootSequence : public engine::Component {
public:
    float minimumSeconds = 2.0f;

protected:
    void OnStart() override;

private:
    engine::Routine Run();
};

}  // namespace Main::Scripts
