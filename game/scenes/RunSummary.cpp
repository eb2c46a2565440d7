#include "game/scenes/RunSummary.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/bank/Bank.h"
#include "game/framework/save/GameEconomy.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/save/SaveManager.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/money/StackMoney.h"
#include "game/petrol/PetrolManager.h"
#include "game/player/Player.h"
#include "game/ui/InGameUI.h"

namespace Main::Scripts {
namespace {

nlohmann::json DescribeGrounds(const SaveManager& saveManager) {
    nlohmann::json grounds = nlohmann::json::array();
    for (const engine::Ref<GroundID>& ref : saveManager.grounds) {
        if (const GroundID* ground = ref.get()) {
            grounds.push_back({{"id", ground->id},
                               {"name", ground->name()},
                               {"open", ground->IsOpened()},
                               {"paid", PlayerPrefKeys::GetRemainMoneyOfGround(ground->id)}});
        }
    }
    return grounds;
}

void DescribePlayer(const Player& player, nlohmann::json& summary) {
    const glm::vec3 position = player.transform().position();
    summary["player"] = {{"position", {position.x, position.y, position.z}}};
    const StackMoney* stack = player.stackMoney.get();
    summary["stack"] = stack ? stack->currentObjCount : 0;
}

}  // namespace

void DescribeRun(engine::World& world, nlohmann::json& summary) {
    summary["wallet"] = Tavo::Corrin::GameEconomy::PlayerMoney();
    const PetrolManager* petrol = PetrolManager::Instance();
    summary["petrol"] = petrol ? petrol->totalPetrol : PlayerPrefKeys::GetPetrol();
    // The account is shared by every bank building and loaded when one is created.
    summary["bank"] =
        world.FindObjectOfType<Bank>() ? Bank::moneyCount : PlayerPrefKeys::GetBankCredit();
    if (const Player* player = Player::Instance()) {
        DescribePlayer(*player, summary);
    }
    if (const auto* ui = Tavo::Corrin::UI::UIManager::Instance(); ui && ui->InGameUI) {
        summary["levelStarted"] = ui->InGameUI->isStarted;
    }
    if (const SaveManager* saveManager = SaveManager::Instance()) {
        summary["grounds"] = DescribeGrounds(*saveManager);
    }
}

}  // namespace Main::Scripts
