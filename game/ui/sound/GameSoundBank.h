#pragma once

namespace engine {
class AudioSystem;
}

namespace Main::Scripts {

// The game's sound names, as "sounds" in a run's summary lists them.
namespace GameSound {
inline constexpr const char* Collect = "collect";
inline constexpr const char* Pay = "pay";
inline constexpr const char* Open = "open";
inline constexpr const char* Petrol = "petrol";
inline constexpr const char* Bank = "bank";
inline constexpr const char* Tap = "tap";
inline constexpr const char* Full = "full";
inline constexpr const char* LevelEnd = "levelEnd";
inline constexpr const char* Music = "music";
}  // namespace GameSound

// Adds the game's sounds to the world's audio. They are synthesized here, once per run of
// the program, so the game ships no sound files.
void AddGameSounds(engine::AudioSystem& audio);

}  // namespace Main::Scripts
