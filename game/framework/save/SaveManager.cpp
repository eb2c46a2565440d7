/*
 * Numbers the grounds by their place in the list, starting at offset.
 */
#include "game/framework/save/SaveManager.h"

#include "engine/log/Log.h"

namespace Main::Scripts {

void SaveManager::SetIdsToGrounds() {
    for (size_t i = 0; i < grounds.size(); ++i) {
        GroundID* ground = grounds[i].get();
        if (!ground) {
            // A gap still uses up its number, so later grounds keep their ids.
            engine::Log::Warn("{}: ground {} of the list is missing", name(), i);
            continue;
        }
        ground->id = static_cast<int32_t>(i) + offset;
    }
}

}  // namespace Main::Scripts
