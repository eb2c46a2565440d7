#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class NavigationSystem;
class World;
}  // namespace engine

namespace Main::Scripts::Autoplay {

// What the autoplayer sees of a level in one frame: what a person sees on the screen and in
// the world (the notes, the unlock points and their prices, the cans, the gift boxes, the bank,
// the HUD and its reward screen),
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
    // The success panel is up: the level is over; continueAt is where its continue button is
    // on the screen.
    bool ended = false;
    std::optional<glm::vec2> continueAt;
    // The bank panel is shown; withdrawAt and takeEverythingAt are where its withdraw and
    // take-everything (for a video) buttons are on the screen, when it shows them.
    bool bankPanelOpen = false;
    std::optional<glm::vec2> withdrawAt;
    std::optional<glm::vec2> takeEverythingAt;
    // A finger is on the screen.
    bool fingerDown = false;
    // A rewarded video could be shown now, or one is playing.
    bool videoAvailable = false;
    bool watchingVideo = false;
    // The character's contacts wait for the next touch of the screen (after a screen closed).
    bool contactsWaitForTouch = false;
    // The hiring prompt is shown; where its claim and cancel buttons are, once each has
    // grown in.
    bool helperPromptOpen = false;
    std::optional<glm::vec2> claimAt;
    std::optional<glm::vec2> cancelAt;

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
    std::vector<glm::vec3> sleepingHelpers;          // on open fields, waiting to be hired
    std::optional<glm::vec3> bankDoor;
    // The way from the bank's door away from the building, on the ground.
    glm::vec3 bankWayOut{0.0f, 0.0f, -1.0f};
    std::vector<Place> closedPlaces;  // fields and expansions, in ground order
    // The walkable map: the ways round walls and other obstacles, as a person sees them.
    const engine::NavigationSystem* navigation = nullptr;

    // The gift boxes that can be touched now.
    std::vector<glm::vec3> giftBoxes;
    // The gift box reward screen, while it is open: where its game and buttons can be tapped.
    struct RewardScreen {
        std::vector<glm::vec2> chestsToTap;
        std::optional<glm::vec2> spinAt;
        std::optional<glm::vec2> claimAt;
        std::optional<glm::vec2> declineAt;
    };
    std::optional<RewardScreen> rewardScreen;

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

// Reads the level of the world as it stands after the last frame into `view`, whatever it held.
// Its lists keep their storage, so a look at a level that has not grown allocates nothing.
void LookAtLevel(engine::World& world, LevelView& view);

// A press at the screen point would reach the joystick, not something drawn over it (a
// full-screen ad that is closing takes a press that lands on it, up to its release). A walk
// through the screen's widgets: asked before a press, not every frame.
[[nodiscard]] bool JoystickUnder(engine::World& world, glm::vec2 screen);

}  // namespace Main::Scripts::Autoplay
