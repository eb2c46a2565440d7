#include "game/scenes/RunSummary.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/player/Player.h"

namespace Main::Scripts {

void DescribeRun(engine::World& /*world*/, nlohmann::json& summary) {
    if (const Player* player = Player::Instance()) {
        const glm::vec3 at = player->transform().position();
        summary["player"] = {{"position", {at.x, at.y, at.z}}};
    }
}

}  // namespace Main::Scripts
