/*
 * Builds a run's history by comparing the level at the end of each frame with what was remembered
 * from the frame before. The first frame that sees a new SaveManager only takes a baseline; later
 * frames turn differences into openings and payments. Picked-up notes and level completions arrive
 * through event subscriptions instead. The collected totals carry on across levels until Describe
 * writes them out.
 */
#include "game/scenes/RunProgress.h"

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/scene/LevelManager.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/unlock/GroundPayment.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts {
namespace {

using RequirementType = Velmora::UnlockSystem::Requirements::RequirementType;

// A ground without a payment or without a money requirement counts as 0, so callers can subtract
// two readings without checking.
int32_t MoneySpent(const GroundID& ground) {
    UnlockSystem::Unlockable* payment = PaymentOf(ground);
    const auto* money = payment ? payment->GetRequirementOf(RequirementType::Money) : nullptr;
    return money ? money->Spent : 0;
}

}  // namespace

RunProgress::RunProgress()
    : levelComplete_(Tavo::Corrin::SceneManagement::LevelManager::LevelComplete.Subscribe(
          // Raised before the stored level number moves on to the next level.
          [this] { completedThisFrame_ = PlayerPrefKeys::CurrentLevel(); })) {}

void RunProgress::OnEndOfFrame(engine::World& world) {
    const double now = world.clock().unscaledTime;
    // Read before the grounds: completing the level clears what they store.
    if (completedThisFrame_) {
        // A level first seen at 12 s and completed at 95 s is stored with 83 seconds and a
        // completedAt of 95.
        levels_.push_back(
            {*completedThisFrame_, world.scenes().activeScene().name(), now - levelLoadedAt_, now});
        completedThisFrame_.reset();
    }
    SaveManager* level = SaveManager::Instance();
    if (!level) {
        return;
    }
    // Another instance means another level. Its first frame ends here, so its grounds are never
    // compared with the previous level's.
    if (level != level_.get()) {
        levelLoadedAt_ = now;
        WatchLevel(*level);
        return;
    }
    Update(*level, now);
}

void RunProgress::WatchLevel(SaveManager& level) {
    level_ = level;
    grounds_.clear();
    notePickups_.clear();
    // A missing ground still gets an entry, because Update pairs grounds_ and level.grounds by
    // index.
    for (const engine::Ref<GroundID>& ground : level.grounds) {
        // What the level loaded with (opened grounds, saved payments) is not this run's doing.
        grounds_.push_back(ground ? Watched{ground->IsOpened(), MoneySpent(*ground)} : Watched{});
        const auto* field = ground ? ground->_unlockableFieldController.get() : nullptr;
        if (SpawnMoney* spawner = field ? field->spawnPoint.get() : nullptr) {
            notePickups_.push_back(spawner->OnMoneyCollected.Subscribe(
                [this](engine::Transform&, int32_t) { ++notesCollected_; }));
        }
    }
}

void RunProgress::Update(const SaveManager& level, double now) {
    for (size_t i = 0; i < level.grounds.size() && i < grounds_.size(); ++i) {
        const GroundID* ground = level.grounds[i].get();
        if (!ground) {
            continue;
        }
        Watched& watched = grounds_[i];
        const int32_t spent = MoneySpent(*ground);
        // Only rises count. If a ground's spent money goes 300, 0, 50, the drop adds nothing and
        // the 50 is added in full, because the remembered value follows it down.
        if (spent > watched.moneySpent) {
            moneyPaid_ += spent - watched.moneySpent;
        }
        watched.moneySpent = spent;
        const bool open = ground->IsOpened();
        // Only the change from closed to open is recorded, so a ground that was already open in
        // the baseline is not listed.
        if (open && !watched.open) {
            openings_.push_back({ground->name(), ground->id, now});
        }
        watched.open = open;
    }
}

void RunProgress::Describe(nlohmann::json& summary) const {
    nlohmann::json openings = nlohmann::json::array();
    for (const Opening& opening : openings_) {
        openings.push_back(
            {{"name", opening.name}, {"id", opening.id}, {"seconds", opening.seconds}});
    }
    summary["openings"] = std::move(openings);
    summary["levelCompleteSeconds"] =
        levels_.empty() ? nlohmann::json(nullptr) : nlohmann::json(levels_.front().completedAt);
    nlohmann::json levels = nlohmann::json::array();
    for (const CompletedLevel& level : levels_) {
        levels.push_back({{"level", level.level},
                          {"scene", level.scene},
                          {"seconds", level.seconds},
                          {"completedAt", level.completedAt}});
    }
    summary["levels"] = std::move(levels);
    summary["notesCollected"] = notesCollected_;
    summary["moneyPaid"] = moneyPaid_;
}

}  // namespace Main::Scripts
