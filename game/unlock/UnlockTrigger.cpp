/*
 * Takes payment at an unlock point while the player stands on it without steering. The interaction
 * callbacks start ContactRoutine, which waits out unlockInterval and then acts on the type of the
 * first requirement: a tick towards a video, MoneyRoutine or PetrolRoutine. Money and petrol pass
 * through the place's Spend and are saved unit by unit, so that SetRemainMoney can restore them at
 * the next start. The triggered flag on the player's trigger controller is shared by the points:
 * while it is set, entering another point starts nothing.
 */
#include "game/unlock/UnlockTrigger.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/pool/ObjectPooler.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/utils/Helper.h"
#include "game/framework/utils/TweenExtension.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/StackMoney.h"
#include "game/petrol/PetrolManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerMoney.h"
#include "game/player/PlayerTriggerController.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/haptics/HapticManager.h"
#include "game/ui/sound/GameSoundBank.h"
#include "game/ui/sound/GameSounds.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts::GamePlay::InteractionTriggers {
namespace {

using Tavo::Corrin::Haptic::HapticManager;
using Tavo::Corrin::Haptic::HapticType;
using Velmora::UnlockSystem::Requirements;

constexpr int32_t kMaxUnitsPerStep = 400;
// Notes of one step shown flying. Those of a step leave from one place onto one arc, so beyond
// a few dozen more flights look the same and only cost the frame objects and tweens.
constexpr int32_t kMostFlightsPerStep = 40;
constexpr float kStepSeconds = 0.01f;
constexpr float kNoteJumpPower = 2.5f;
constexpr float kNoteJumpMinSeconds = 0.1f;
constexpr float kNoteJumpMaxSeconds = 0.4f;
constexpr float kNoteGrowth = 1.3f;
constexpr float kNoteGrowSeconds = 0.3f;
constexpr int32_t kMaxPetrolIcons = 6;
constexpr float kPetrolIconGapSeconds = 0.1f;
constexpr float kPetrolIconSeconds = 1.5f;
constexpr const char* kPetrolIconTag = "PetrolIcon";
// The icon's index is appended, so each icon's endless spin can be killed without stopping the
// others.
constexpr const char* kIconSpinId = "moneyRotate";

// Held steering keys count as a finger: a point takes nothing from a player who walks across
// it with the keys.
[[nodiscard]] bool FingerOnScreen() {
    return engine::Input::touchCount() > 0 || PlayerInput::SteeringWithKeys();
}

[[nodiscard]] int32_t PetrolHeld() {
    const PetrolManager* petrol = PetrolManager::Instance();
    return petrol ? petrol->totalPetrol : 0;
}

[[nodiscard]] Tavo::Corrin::UI::InGame::InGameUI* Screen() {
    Tavo::Corrin::UI::UIManager* ui = Tavo::Corrin::UI::UIManager::Instance();
    return ui ? ui->InGameUI.get() : nullptr;
}

}  // namespace

// Payment speeds up with the square of the time stood: 1 unit a step at first, 5 after 2 s, 13
// after 3.5 s, and 400 from about 20 s on. The cap is applied while the value is still a double,
// so a very long stand cannot overflow the conversion to int.
int32_t UnlockTrigger::UnitsPerStep(float standSeconds) {
    const double squared = static_cast<double>(standSeconds) * standSeconds;
    return static_cast<int32_t>(std::min(std::floor(squared), double{kMaxUnitsPerStep - 1})) + 1;
}

void UnlockTrigger::OnCreate() {
    _player = Player::Instance();
    if (Player* player = _player.get()) {
        _playerTriggerController = player->playerTriggerController;
        _playerMoney = player->playerMoney;
        _playerStackMoney = player->stackMoney;
    }
    if (auto* screen = Screen()) {
        target = screen->petrolIcon;
    }
    if (unlockable) {
        unlock_ = unlockable->OnUnlock.Subscribe([this] { sceneObject().SetActive(false); });
    }
    if (groundID) {
        // The ground id makes the reward name this point's own. RewardedAdResultCallback compares
        // names to tell its own video from that of another point.
        _adFieldReward += std::to_string(groundID->id);
    }
    // ExpandController reads this value when it replays a stored opening from its own OnStart, so
    // setting it later than OnCreate could give that replay an old note value.
    moneyValue = MoneyValueAdjuster::moneyValue();
}

void UnlockTrigger::OnStart() {
    SetRemainMoney();
}

void UnlockTrigger::SetRemainMoney() {
    if (!unlockable || !groundID || unlockable->requirements.empty()) {
        return;
    }
    const int32_t id = groundID->id;
    // Despite its name, the stored amount is what SaveProgress wrote for the first requirement,
    // whatever its type. Zero means nothing was paid towards it, and the petrol of a second
    // requirement is not looked up either.
    const int32_t paid = PlayerPrefKeys::GetRemainMoneyOfGround(id);
    if (PlayerPrefKeys::GetGroundIsOpened(id) == 1 || paid == 0) {
        return;
    }
    std::vector<Requirements>& requirements = unlockable->requirements;
    if (!requirements.front().met) {
        Restore(requirements.front(), paid);
    } else if (requirements.size() > 1) {
        // If this second requirement is the petrol, the petrol's own stored amount replaces this
        // one just below.
        Restore(requirements[1], paid);
    }
    if (Requirements* petrol = SecondaryPetrol()) {
        Restore(*petrol, PlayerPrefKeys::GetRemainPetrolOfGround(id));
    }
    if (requirements.front().met) {
        // After a restart with the money already paid, this moves the place on to what is still
        // owed before the bar and texts are refreshed.
        unlockable->currentRequirement = unlockable->FirstUnmetRequirement();
    }
    unlockable->SetFillBarValue();
    unlockable->SetTextValues();
}

// Video points are the ones that listen for ad results, and just while enabled: OnDisable drops
// the subscription and the next OnEnable takes a new one.
void UnlockTrigger::OnEnable() {
    const Requirements* primary = Primary();
    RwManager* ads = RwManager::Instance();
    if (primary && primary->requirementType == RequirementType::Ad && ads) {
        adResult_ = ads->OnRewardedAdResultCallback.Subscribe(
            [this](RwManager::RwCallback result, const std::string& rewardName) {
                RewardedAdResultCallback(result, rewardName);
            });
    }
}

void UnlockTrigger::OnDisable() {
    adResult_.Reset();
}

void UnlockTrigger::OnUpdate() {
    // The player steers with a finger: a point takes payment only while nobody steers.
    if (engine::Input::GetMouseButton(0) || PlayerInput::SteeringWithKeys()) {
        // Runs each frame of steering, so a wait or a money run ends even if no interaction
        // callback arrives. A petrol run has no handle here and goes on.
        StopRoutine(contactCoroutine);
        StopRoutine(moneyAnimCoroutine);
    }
}

void UnlockTrigger::OnInteractEnter() {
    if (PlayerTriggered()) {
        return;  // another point is taking payment
    }
    SetPlayerTriggered(true);
    StopRoutine(contactCoroutine);
    contactCoroutine = StartRoutine(ContactRoutine());
}

// Handles a change of mind while standing on the point. A touch after payment has begun cancels
// the held routines and frees the player for other points; with no touch and no contact routine, a
// new wait starts from zero, so lifting the finger is enough to resume.
void UnlockTrigger::OnInteractStay() {
    if (interactedByPlayer && FingerOnScreen()) {
        interactedByPlayer = false;
        if (contactCoroutine) {
            StopRoutine(contactCoroutine);
            SetPlayerTriggered(false);
        }
        if (moneyAnimCoroutine) {
            StopRoutine(moneyAnimCoroutine);
            SetPlayerTriggered(false);
        }
        return;
    }
    if (!FingerOnScreen() && !contactCoroutine) {
        contactCoroutine = StartRoutine(ContactRoutine());
    }
}

void UnlockTrigger::OnInteractExit() {
    StopRoutine(contactCoroutine);
    StopRoutine(moneyAnimCoroutine);
    SetPlayerTriggered(false);
    interactedByPlayer = false;
    // A video point starts over when the player leaves it.
    if (Requirements* primary = Primary();
        primary && primary->requirementType == RequirementType::Ad) {
        primary->Spent = 0;
        unlockable->SetAmounts();
    }
}

// Has a side effect the payment relies on: it makes the requirement of this type the place's
// current one. False when the place has no such requirement or it is already met.
bool UnlockTrigger::Eligible(RequirementType type) {
    if (!unlockable) {
        return false;
    }
    unlockable->SetCurrentRequirement(type);
    return unlockable->currentRequirement && !unlockable->currentRequirement->met;
}

// Adds up frame times until they exceed unlockInterval, then hands over to the payment and ends.
// The first requirement's type decides even when it is already met, because PayMoney itself goes
// on to any petrol still owed.
engine::Routine UnlockTrigger::ContactRoutine() {
    float timer = 0.0f;
    while (true) {
        if (!unlockable || unlockable->isUnlocked) {
            co_return;
        }
        timer += engine::Time::deltaTime();
        if (timer <= unlockInterval) {
            co_await engine::NextFrame();
            continue;
        }
        // Set again although OnInteractEnter did so, because a wait started from OnInteractStay
        // has not set it.
        SetPlayerTriggered(true);
        // From here on a touch counts as cancelling: OnInteractStay acts on one just while this is
        // set.
        interactedByPlayer = true;
        const Requirements* primary = Primary();
        if (!primary) {
            co_return;
        }
        switch (primary->requirementType) {
            case RequirementType::Ad:
                if (RwManager::IsRwWatching()) {
                    co_return;
                }
                // Restarting the timer makes each tick cost a further full interval. The loop goes
                // on until Spend returns true, and then the video is shown.
                timer = 0.0f;
                if (unlockable->Spend(RequirementType::Ad, 1)) {
                    ShowVideo();
                    co_return;
                }
                co_await engine::NextFrame();
                break;
            case RequirementType::Money:
                PayMoney();
                co_return;
            case RequirementType::Petrol:
                PayPetrol();
                co_return;
        }
    }
}

// The outcome does not come back here: it arrives through RewardedAdResultCallback under the same
// reward name.
void UnlockTrigger::ShowVideo() {
    RwManager* ads = RwManager::Instance();
    if (!ads) {
        Tavo::Corrin::Helper::Log("No ad manager present");
        return;
    }
    bool isRewardExist = false;
    ads->ShowRewarded(_adFieldReward, isRewardExist);
}

void UnlockTrigger::PayMoney() {
    Player* player = _player.get();
    PlayerMoney* money = _playerMoney.get();
    if (!player || !money || player->isTriggeredWithBank) {
        return;
    }
    // Checked before the wallet, so that a player with no money left can still pay the petrol of a
    // place whose money is settled.
    if (!Eligible(RequirementType::Money)) {
        // The money is paid: the point goes on with the petrol, which needs no money carried.
        PayOwedPetrol();
        return;
    }
    if (!money->HasMoney()) {
        return;
    }
    StackMoney* stack = _playerStackMoney.get();
    const engine::Transform* top = stack ? stack->LastObj() : nullptr;
    // A note worth nothing would make the note budget a division by zero.
    if (!top || moneyValue <= 0) {
        return;
    }
    const int32_t required = unlockable->GetRequiredAmountFrom(RequirementType::Money);
    // The budget counts notes, not money. With 47 carried and notes of 10, it is 4, and the
    // remaining 7 stay in the wallet.
    int32_t budget = money->Money() / moneyValue;
    if (money->HasEnoughMoney(required)) {
        // Rounded up, so that a price that is no whole number of notes is paid in one stand;
        // the last note's overshoot is dropped by the place.
        budget = required / moneyValue + (required % moneyValue != 0 ? 1 : 0);
        // An odd budget goes up by one. For a price of 25 and notes of 10: 2, then 3 for the rest,
        // then 4. MoneyRoutine stops as soon as the requirement is met, so the extra note is an
        // upper limit and is not taken.
        budget += budget % 2;
    }
    // The scale is read once from the top note, so the notes of this run all grow towards the same
    // size.
    moneyAnimCoroutine = StartRoutine(MoneyRoutine(top->localScale(), budget));
    // The first note of the run lands at once.
    engine::Tweens::Kill(_moneyAnimKey, true);
}

engine::Routine UnlockTrigger::MoneyRoutine(glm::vec3 noteScale, int32_t budget) {
    // Flights left over from an earlier stand land now and go back to the pool. They have to be
    // done before Start clears the flight counts, which would otherwise miss copies still in the
    // air.
    engine::Tweens::Kill(_moneyAnimKey, true);
    float standSeconds = 0.0f;
    flights_.Start(kMostFlightsPerStep, StepsInTheAir());
    // Ends when the stack runs out too: money that no note stands for cannot be paid.
    while (budget > 0 && _playerMoney && _playerMoney->HasMoney() && HasNotes() &&
           !IsMet(RequirementType::Money)) {
        HapticManager::Haptic(HapticType::SoftImpact);
        standSeconds += engine::Time::deltaTime();
        const int32_t units = UnitsPerStep(standSeconds);
        if (const StackMoney* stack = _playerStackMoney.get()) {
            // Must run before the step's first note is taken: it has the pool prepare copies for
            // counted notes, which have no object of their own yet.
            flights_.BeforeStep(stack->CountedNotes());
        }
        for (int32_t i = 0; i < units && budget > 0 && !IsMet(RequirementType::Money); ++i) {
            if (!TakeNote(noteScale, /*flies=*/i < kMostFlightsPerStep)) {
                // A failed take costs no budget, but it uses up one of the step's units, so the
                // loop still ends.
                continue;
            }
            --budget;
            GameSounds::Play(GameSound::Pay);
            // The wallet is charged before Spend. Should Spend open the place, an expansion sets
            // the wallet anew from the notes left on the stack, and a charge made after that would
            // come off the new amount.
            _playerMoney->SpendMoney(moneyValue);
            unlockable->isUnlocked = unlockable->Spend(RequirementType::Money, moneyValue);
            // Saved per note, after Spend, so the stored amount includes the note just taken even
            // if the routine is stopped at the wait below.
            SaveProgress();
        }
        flights_.EndStep();
        co_await engine::WaitSeconds(kStepSeconds);
        if (Player* player = _player.get()) {
            player->CloseMaxCapacity(true);
        }
    }
    // The same stand goes on with the petrol once the money is paid; the petrol routine lets
    // the player go when it ends.
    if (IsMet(RequirementType::Money) && PayOwedPetrol()) {
        co_return;
    }
    // A stopped routine does not get this far, which is why OnInteractStay and OnInteractExit
    // clear the flag themselves.
    SetPlayerTriggered(false);
}

// With frames of 0.03 s, 0.4 / 0.03 rounds up to 14, giving 16 steps. With frames of 0.01 s or
// less it is 40 + 2 = 42, which stays below the 48 steps FlightReserve can track. Longer flights
// or shorter steps would need that limit raised.
int32_t UnlockTrigger::StepsInTheAir() {
    // A step comes at most once a frame and a note flies at most kNoteJumpMaxSeconds, landing in
    // the frame after; the step it leaves in counts too.
    const float stepSeconds = std::max(kStepSeconds, engine::Time::deltaTime());
    return static_cast<int32_t>(std::ceil(kNoteJumpMaxSeconds / stepSeconds)) + 2;
}

bool UnlockTrigger::TakeNote(glm::vec3 noteScale, bool flies) {
    // A note the stack only counts has no object to show; a drawn one always flies off.
    StackMoney* stack = _playerStackMoney.get();
    if (!stack) {
        return false;
    }
    // Read before the note is taken, since taking it changes the count. The answer decides whether
    // the flight used a fresh pool copy and must be entered in the reserve.
    const bool counted = stack->CountedNotes() > 0;
    if (counted && !flies) {
        return stack->DropCountedNote();
    }
    if (!ThrowNote(noteScale)) {
        return false;
    }
    if (counted) {
        flights_.Flew();  // a fresh copy from the pool
    }
    return true;
}

// Takes the top note off the stack and flies it to the point, then returns it to the pool on
// landing. Jump and growth share one tween id, so killing that id with completion lands the notes
// in flight and returns them too. False means the stack had no note to give.
bool UnlockTrigger::ThrowNote(glm::vec3 noteScale) {
    StackMoney* stack = _playerStackMoney.get();
    engine::Transform* note = stack ? stack->Pop() : nullptr;
    if (!note) {
        return false;
    }
    // The callback may run after the note's object is gone, so it keeps a Ref it can test instead
    // of the raw pointer.
    engine::Ref<engine::Transform> flying(note);
    const float seconds = engine::Random::Range(kNoteJumpMinSeconds, kNoteJumpMaxSeconds);
    engine::Tweens::Jump(*note, transform().position(), kNoteJumpPower, 1, seconds)
        .SetEase(engine::Ease::Linear)
        .SetId(_moneyAnimKey)
        .OnComplete([flying] {
            auto* pooler = Tavo::Corrin::ObjectPooler::Instance();
            if (flying && pooler) {
                pooler->ReAddToMoneyPool(*flying);
            }
        });
    engine::Tweens::Scale(*note, noteScale * kNoteGrowth, kNoteGrowSeconds)
        .SetEase(engine::Ease::Linear)
        .SetId(_moneyAnimKey);
    return true;
}

// True means a petrol routine has been started and will clear the triggered flag when it ends; on
// false, clearing it stays with the caller.
bool UnlockTrigger::PayOwedPetrol() {
    // A place that asks no more petrol takes none, and a player who holds none pays nothing.
    const Requirements* petrol =
        unlockable ? unlockable->GetRequirementOf(RequirementType::Petrol) : nullptr;
    if (!petrol || petrol->met || PetrolHeld() <= 0) {
        return false;
    }
    PayPetrol();
    return true;
}

// Holding 3 of 5 units gives a budget of 3. Holding 9 gives 5, rounded up to 6, but the routine
// stops once the requirement is met, so the sixth unit is not spent.
void UnlockTrigger::PayPetrol() {
    const int32_t required = unlockable->GetRequiredAmountFrom(RequirementType::Petrol);
    const int32_t held = PetrolHeld();
    int32_t budget = required;
    if (held < required) {
        budget = held;
    } else {
        budget += budget % 2;
    }
    // Not kept: leaving the point or touching the screen does not stop it.
    StartRoutine(PetrolRoutine(budget));
}

// Follows the same speeding-up steps as MoneyRoutine, while the icons fall in a routine of their
// own that does not hold up the payment.
engine::Routine UnlockTrigger::PetrolRoutine(int32_t budget) {
    float standSeconds = 0.0f;
    StartRoutine(IconRoutine(budget));
    while (budget > 0 && PetrolHeld() > 0 && !IsMet(RequirementType::Petrol)) {
        HapticManager::Haptic(HapticType::SoftImpact);
        standSeconds += engine::Time::deltaTime();
        const int32_t units = UnitsPerStep(standSeconds);
        PetrolManager* petrol = PetrolManager::Instance();
        for (int32_t i = 0; i < units && budget > 0 && !IsMet(RequirementType::Petrol); ++i) {
            // The player's petrol goes down first: if that fails, the place is credited with
            // nothing and the step ends.
            if (!petrol || !petrol->SpendPetrol()) {
                break;
            }
            --budget;
            unlockable->isUnlocked = unlockable->Spend(RequirementType::Petrol, 1);
            SaveProgress();
        }
        flights_.EndStep();
        co_await engine::WaitSeconds(kStepSeconds);
    }
    // What the place holds in petrol, also where its money was asked first.
    if (const Requirements* petrol = unlockable->GetRequirementOf(RequirementType::Petrol)) {
        ParametricAnalyticsManager::SpentPetrol(petrol->Spent);
    }
    // Each way out of the loop comes through here. MoneyRoutine relies on it, as it returns with
    // the flag still set when petrol follows.
    SetPlayerTriggered(false);
}

engine::Routine UnlockTrigger::IconRoutine(int32_t amount) {
    // The icons are a token of the amount, not a count: 25 units show 6, 4 show 4, and 0 still
    // shows 1.
    const int32_t icons = std::clamp(amount, 1, kMaxPetrolIcons);
    for (int32_t i = 0; i < icons; ++i) {
        DropPetrolIcon(i);
        // Waits in real time, so a changed game speed does not alter the gap between icons.
        co_await engine::WaitRealSeconds(kPetrolIconGapSeconds);
    }
}

void UnlockTrigger::DropPetrolIcon(int32_t index) {
    Tavo::Corrin::ObjectPooler* pooler = Tavo::Corrin::ObjectPooler::Instance();
    engine::SceneObject* icon = pooler && target ? pooler->Spawn(kPetrolIconTag, *target) : nullptr;
    engine::Image* image = icon ? icon->GetComponentInChildren<engine::Image>() : nullptr;
    if (!image) {
        return;
    }
    engine::Transform& falling = image->transform();
    falling.SetLocalScale(glm::vec3(1.0f));
    const std::string spinId = kIconSpinId + std::to_string(index);
    const glm::vec3 landing(engine::Random::Range(-100.0f, 100.0f),
                            engine::Random::Range(-300.0f, -200.0f), 0.0f);
    // The spin below loops without end, so the finished fall is what stops it.
    engine::Tweens::LocalMove(falling, landing, kPetrolIconSeconds)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([spinId] { engine::Tweens::Kill(spinId); });
    engine::Tweens::LocalRotate(falling, glm::vec3(0.0f, 0.0f, 360.0f),
                                engine::Random::Range(0.5f, 1.0f),
                                engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutCubic)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetId(spinId);
    engine::Ref<engine::Image> fading(image);
    Tavo::Corrin::TweenExtension::DOAlpha(*image, 0.0f, kPetrolIconSeconds).OnComplete([fading] {
        if (fading) {
            fading->sceneObject().SetActive(false);
            // Put back after hiding, because the icon comes from a pool and would otherwise still
            // be transparent at its next use.
            fading->SetAlpha(1.0f);
        }
    });
}

void UnlockTrigger::RewardedAdResultCallback(RwManager::RwCallback result,
                                             const std::string& rewardName) {
    // Runs for any result and any reward name, so the spinners come back after a cancelled or
    // failed video too. The place opens just for a finished video bearing this point's name.
    if (auto* screen = Screen()) {
        screen->OpenAllSpinners();
    }
    if (result == RwManager::RwCallback::Finished && rewardName == _adFieldReward && unlockable) {
        unlockable->Unlock();
    }
}

void UnlockTrigger::GiveReward() {
    if (unlockable) {
        unlockable->Unlock();
    }
}

void UnlockTrigger::SaveProgress() const {
    if (const Requirements* primary = Primary(); primary && groundID) {
        PlayerPrefKeys::SetRemainMoneyOfGround(groundID->id, primary->Spent);
    }
    // The petrol paid after the money has already left the player: it must survive a restart.
    if (const Requirements* petrol = SecondaryPetrol(); petrol && groundID) {
        PlayerPrefKeys::SetRemainPetrolOfGround(groundID->id, petrol->Spent);
    }
}

// With 100 required, a stored 40 leaves 60 owing and the requirement unmet, while a stored 105
// meets it and is cut to 100.
void UnlockTrigger::Restore(Requirements& requirement, int32_t paid) {
    requirement.Spent = paid;
    requirement.met = requirement.Remaining() <= 0;
    if (requirement.met) {
        requirement.Spent = requirement.requiredAmount;  // as a payment that meets it leaves it
    }
}

// Null when petrol is itself the first requirement: its amount is then already stored and restored
// as the primary's, and must not be handled twice.
Requirements* UnlockTrigger::SecondaryPetrol() const {
    Requirements* petrol =
        unlockable ? unlockable->GetRequirementOf(RequirementType::Petrol) : nullptr;
    return petrol != Primary() ? petrol : nullptr;
}

Requirements* UnlockTrigger::Primary() const {
    return unlockable && !unlockable->requirements.empty() ? &unlockable->requirements.front()
                                                           : nullptr;
}

// Asks for the top note's object rather than a count, the same test PayMoney makes before it
// starts a run.
bool UnlockTrigger::HasNotes() const {
    const StackMoney* stack = _playerStackMoney.get();
    return stack && stack->LastObj();
}

// A requirement the place does not have counts as not met, so the payment loops also need their
// budget to end.
bool UnlockTrigger::IsMet(RequirementType type) const {
    const Requirements* requirement = unlockable ? unlockable->GetRequirementOf(type) : nullptr;
    return requirement && requirement->met;
}

bool UnlockTrigger::PlayerTriggered() const {
    return _playerTriggerController && _playerTriggerController->isTriggered();
}

void UnlockTrigger::SetPlayerTriggered(bool triggered) const {
    if (PlayerTriggerController* trigger = _playerTriggerController.get()) {
        trigger->SetIsTriggered(triggered);
    }
}

}  // namespace Main::Scripts::GamePlay::InteractionTriggers
