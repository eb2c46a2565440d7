/*
 * Turns game events into sounds. OnCreate registers the sound bank with the world's audio, which
 * has to happen before OnStart subscribes the handlers and starts the music by name. Most handlers
 * just play one fixed sound, while money pickups go through Collected, which raises the pitch over
 * a quick run of them. Pausing, losing focus and a running ad reach the audio system as three
 * separate switches, so ending one does not cancel another here.
 */
#include "game/ui/sound/GameSounds.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/bank/Bank.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/scene/LevelManager.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/petrol/PetrolManager.h"
#include "game/player/Player.h"
#include "game/services/RwManager.h"
#include "game/ui/sound/GameSoundBank.h"
#include "game/unlock/GroundPayment.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts {
namespace {

engine::AudioSystem& Audio() {
    return engine::World::Current().System<engine::AudioSystem>();
}

}  // namespace

void GameSounds::Play(std::string_view sound) {
    // Without a current world the sound is dropped, whereas Audio() counts on there being one.
    if (engine::World* world = engine::World::CurrentOrNull()) {
        world->System<engine::AudioSystem>().Play(sound);
    }
}

void GameSounds::OnCreate() {
    AddGameSounds(Audio());
}

void GameSounds::OnStart() {
    ListenToGrounds();
    // The petrol manager and the player are looked up once, here. A level that has neither at this
    // point goes without their sounds, and the rest still work.
    if (PetrolManager* petrol = PetrolManager::Instance()) {
        subscriptions_.push_back(petrol->OnTakenPetrol.Subscribe([] { Play(GameSound::Petrol); }));
    }
    if (Player* player = Player::Instance()) {
        subscriptions_.push_back(player->OnOpenedMaxText.Subscribe([] { Play(GameSound::Full); }));
    }
    // This event and the bank and level ones below belong to their classes, not to an instance, so
    // there is nothing to test for null.
    subscriptions_.push_back(engine::Button::OnAnyClick.Subscribe([] { Play(GameSound::Tap); }));
    subscriptions_.push_back(
        Bank::OnWithdrawButtonPressed.Subscribe([] { Play(GameSound::Bank); }));
    subscriptions_.push_back(
        Bank::OnGetAllMoneyButtonPressed.Subscribe([] { Play(GameSound::Bank); }));
    subscriptions_.push_back(Tavo::Corrin::SceneManagement::LevelManager::LevelComplete.Subscribe(
        [] { Play(GameSound::LevelEnd); }));
    Audio().PlayMusic(GameSound::Music);
}

void GameSounds::ListenToGrounds() {
    SaveManager* level = SaveManager::Instance();
    if (!level) {
        return;
    }
    for (const engine::Ref<GroundID>& ground : level->grounds) {
        if (!ground) {
            continue;
        }
        // The payment and the money spawner are checked separately, since a ground may have one
        // without the other.
        if (UnlockSystem::Unlockable* payment = PaymentOf(*ground)) {
            subscriptions_.push_back(payment->OnUnlock.Subscribe([] { Play(GameSound::Open); }));
        }
        const auto* field = ground->_unlockableFieldController.get();
        if (SpawnMoney* spawner = field ? field->spawnPoint.get() : nullptr) {
            // Captures this, unlike the other handlers, because the pitch depends on the streak
            // kept here. The amount collected is ignored.
            subscriptions_.push_back(spawner->OnMoneyCollected.Subscribe(
                [this](engine::Transform&, int32_t) { Collected(); }));
        }
    }
}

void GameSounds::Collected() {
    // Unscaled time measures the gap between pickups in real seconds, whatever the game's time
    // scale.
    const double now = engine::Time::unscaledTime();
    // A gap longer than kStreakGapSeconds starts over at 0; otherwise the streak climbs by one and
    // stays at kStreakSteps once there. The first pickup after a long gap therefore plays at pitch
    // 1, and the next quick one at 1 + kPitchPerStep.
    streak_ = now - lastCollect_ > kStreakGapSeconds ? 0 : std::min(streak_ + 1, kStreakSteps);
    lastCollect_ = now;
    Audio().Play(GameSound::Collect, collectPitch());
}

float GameSounds::collectPitch() const {
    return 1.0f + kPitchPerStep * static_cast<float>(streak_);
}

void GameSounds::OnUpdate() {
    // Passed on at each update, so the sound goes off and comes back with the ad without a
    // separate event for its start or end.
    Audio().SetSilenced(RwManager::IsRwWatching());
}

void GameSounds::OnDestroy() {
    // The world may be going away as a whole, its systems with it.
    engine::World* world = engine::World::CurrentOrNull();
    if (auto* audio = world ? world->FindSystem<engine::AudioSystem>() : nullptr) {
        audio->StopMusic();
    }
}

void GameSounds::OnPause(bool paused) {
    Audio().SetPaused(paused);
}

void GameSounds::OnFocus(bool hasFocus) {
    Audio().SetFocused(hasFocus);
}

}  // namespace Main::Scripts
