/*
 * Holds the current user settings, passes them to audio and haptics, and saves them when they
 * change. Change applies new values at once but only marks them unsaved; OnEndOfFrame calls Flush,
 * so several changes in one frame cost one write.
 */
#include "engine/settings/SettingsStore.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/haptics/Haptics.h"

namespace engine {

void SettingsStore::Open(World& world, std::filesystem::path file) {
    file_ = std::move(file);
    settings_ = UserSettingsFile::Load(file_);
    unsaved_ = false;
    Apply(world);
}

void SettingsStore::Change(World& world, const UserSettings& settings) {
    if (settings == settings_) {
        return;
    }
    settings_ = settings;
    unsaved_ = true;
    Apply(world);
}

void SettingsStore::Flush() {
    if (unsaved_ && !file_.empty()) {
        UserSettingsFile::Save(file_, settings_);
    }
    // Cleared even if Save failed, so a write is tried again only after another change.
    unsaved_ = false;
}

void SettingsStore::OnEndOfFrame(World& /*world*/) {
    Flush();
}

void SettingsStore::Apply(World& world) const {
    auto& audio = world.System<AudioSystem>();
    audio.SetVolume(AudioBus::Music, settings_.musicVolume);
    audio.SetVolume(AudioBus::Effects, settings_.effectsVolume);
    Haptics::SetEnabled(settings_.haptics);
}

}  // namespace engine
