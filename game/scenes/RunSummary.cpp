/*
 * Takes a snapshot of the game at the moment of the call and adds it to the caller's JSON. Petrol
 * and bank credit come from the live objects when they exist and from the saved preferences
 * otherwise. The player, level-started and grounds entries have no such fallback: their keys are
 * not written when the object behind them is absent.
 */
#include "game/scenes/RunSummary.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"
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
#include "game/unlock/GroundPayment.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts {
namespace {

// What the price display of a closed ground shows: the first bar and label.
void DescribeDisplay(const UnlockSystem::Unlockable& payment, nlohmann::json& entry) {
    // The list can be empty or its first reference unset; the key is then left out instead of
    // being written as zero. The label follows the same rule.
    if (!payment.fillBars.empty() && payment.fillBars.front()) {
        entry["bar"] = payment.fillBars.front()->fill;
    }
    if (!payment.remainingTexts.empty() && payment.remainingTexts.front()) {
        entry["label"] = payment.remainingTexts.front()->text;
    }
}

nlohmann::json DescribeGrounds(const SaveManager& saveManager) {
    nlohmann::json grounds = nlohmann::json::array();
    for (const engine::Ref<GroundID>& ref : saveManager.grounds) {
        const GroundID* ground = ref.get();
        // Missing grounds are skipped, so the array can be shorter than the level's list; match
        // entries by id, not by position.
        if (!ground) {
            continue;
        }
        // The paid amount is the stored one, looked up by ground id, and not the payment's own
        // Spent counter that RunProgress reads.
        nlohmann::json entry = {{"id", ground->id},
                                {"name", ground->name()},
                                {"open", ground->IsOpened()},
                                {"paid", PlayerPrefKeys::GetRemainMoneyOfGround(ground->id)}};
        if (const auto* payment = PaymentOf(*ground); payment && !ground->IsOpened()) {
            DescribeDisplay(*payment, entry);
        }
        grounds.push_back(std::move(entry));
    }
    return grounds;
}

void DescribePlayer(const Player& player, nlohmann::json& summary) {
    const glm::vec3 position = player.transform().position();
    // The inner braces hold three numbers, which the JSON library turns into an array: x, y, z.
    summary["player"] = {{"position", {position.x, position.y, position.z}}};
    const StackMoney* stack = player.stackMoney.get();
    // A player without a stack reports 0 notes, so this key is present whenever the player is.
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
