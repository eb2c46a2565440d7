#pragma once

#include "engine/core/WorldSystem.h"
#include "engine/prefs/Prefs.h"

namespace engine {

// Commits the saved-state writes of each frame in one transaction, as the frame's last step.
class PrefsCommitSystem final : public WorldSystem {
public:
    void OnEndOfFrame(World& /*world*/) override { Prefs::CommitFrame(); }
};

}  // namespace engine
