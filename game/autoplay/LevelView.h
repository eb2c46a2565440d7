#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace Main::Scripts::Autoplay {

// What the autoplayer sees of a level in one frame: what a person sees on the screen and in
// the world (the notes, the unlock points and their prices, the cans, the bank, the HUD),
// read from the scene and never changed.
struct LevelView {
    // A closed ground and its unlock point.
    struct Place {
        std::string name;
        glm::vec3 point{0.0f};
        int32_t moneyLeft = 0;
        int32_t petrolLeft = 0;
        bool expansion = false;
    };

    // A skill that the upgrade panel sells for money: its price, and where its button is on
    // the screen while the panel is open.
    struct Upgrade {
        int32_t price = 0;
        std::optional<glm::vec2> at;
    };

    // A level with a character and a HUD is loaded.
    bool inLevel = false;
    // The tap-to-start has been passed.
    bool started = false;
    // The success panel is up: the level is over.
    bool ended = false;
    // The bank panel is shown; withdrawAt is where its withdraw button is on the screen,
    // when it shows one.
    bool bankPanelOpen = false;
    std::optional<glm::vec2> withdrawAt;
    // The character's contacts wait for the next touch of the screen (after a screen closed).
    bool contactsWaitForTouch = false;

    glm::vec3 player{0.0f};
    int32_t notesCarried = 0;
    int32_t capacity = 0;
    int32_t wallet = 0;
    int32_t petrol = 0;
    int32_t bank = 0;
    // The gameplay camera's axes, for steering relative to it.
    glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
    glm::vec3 cameraRight{1.0f, 0.0f, 0.0f};
    // The joystick: where a press steers from and how far a full push reaches, in screen
    // pixels.
    glm::vec2 screenCentre{0.0f};
    float joystickReach = 150.0f;

    std::vector<std::vector<glm::vec3>> fieldNotes;  // the notes lying on each open field
    std::vector<glm::vec3> cans;                     // ready to be picked up
    std::optional<glm::vec3> bankDoor;
    // The way from the bank's door away from the building, on the ground.
    glm::vec3 bankWayOut{0.0f, 0.0f, -1.0f};
    std::vector<Place> closedPlaces;  // fields and expansions, in ground order

    // The upgrade pad, whether its panel is open, and its two skills (capacity, then harvest
    // speed).
    std::optional<glm::vec3> upgradePad;
    bool upgradePanelOpen = false;
    std::vector<Upgrade> upgrades;
    // The hoverboard pad, whether a video could be watched now, and whether a ride runs.
    std::optional<glm::vec3> hoverPad;
    bool videoReady = false;
    bool riding = false;

    [[nodiscard]] bool stackFull() const { return notesCarried >= capacity; }
    [[nodiscard]] bool noNotesLying() const;
    // What the closed places still ask in money.
    [[nodiscard]] int64_t moneyStillAsked() const;
};

// Reads the level of the world as it stands after the last frame.
[[nodiscard]] LevelView LookAtLevel(engine::World& world);

}  // namespace Main::Scripts::Autoplay
