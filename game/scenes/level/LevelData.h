#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Main::Scripts {

// One level's map as stored in assets/levels/<SceneName>.json, checked and ready to build.
struct LevelData {
    enum class RequirementKind { Money = 0, Petrol = 1, Ad = 2 };
    struct Requirement {
        RequirementKind type = RequirementKind::Money;
        int32_t amount = 0;
    };
    // A box on the ground plane: centre (y is the height of its base) and size.
    struct Box {
        glm::vec3 position{0.0f};
        glm::vec3 size{1.0f};
    };
    struct Field {
        int32_t rows = 10;
        int32_t columns = 10;
        float interval = 1.0f;  // seconds between two notes
        bool openFromStart = false;
        // Where the field drops its petrol can when it opens, relative to the ground's
        // position: beside the unlock point unless the map says otherwise.
        glm::vec3 petrolCan{0.0f};
    };
    struct Expansion {
        bool last = false;  // the level's last area: opening it ends the level
        std::vector<Box> walls;
        Box greyVolume;
    };
    struct Ground {
        enum class Kind { Field, Expansion };
        Kind kind = Kind::Field;
        std::string name;
        glm::vec3 position{0.0f};
        glm::vec2 size{4.0f, 4.0f};
        glm::vec3 unlockPoint{0.0f};  // relative to the ground's position
        std::vector<Requirement> requirements;
        Field field;
        Expansion expansion;
    };

    // The colours that tell one level's land from another's.
    struct Look {
        glm::vec4 grass{0.58f, 0.83f, 0.36f, 1.0f};
        glm::vec4 wall{0.93f, 0.86f, 0.72f, 1.0f};
    };

    struct Bank {
        glm::vec3 position{0.0f};
        float yaw = 0.0f;  // degrees about the vertical; 0 has the door facing -z
    };

    // A gift box standing by a field; it appears when its field opens.
    struct GiftBox {
        std::string field;           // the name of the field it belongs to
        glm::vec3 position{0.0f};    // in the world, before its hop towards the middle line
        bool incSuperHelper = true;  // whether its world game may offer the super helper
    };
    // A world upgrade station: the skill panel, or a video for a timed ride or magnet.
    struct UpgradePad {
        enum class Kind { Player, Hoverboard, Magnet };
        Kind kind = Kind::Player;
        glm::vec3 position{0.0f};
    };
    // The upgrade prices (entry i: from skill level i to i + 1) and the stations.
    struct Upgrades {
        std::vector<int32_t> costTable;
        std::vector<UpgradePad> pads;
    };

    std::string file;    // where it was read from, for messages
    int32_t offset = 0;  // first ground id of the level
    glm::vec2 groundSize{30.0f, 40.0f};
    glm::vec3 playerStart{0.0f};
    glm::vec3 cameraOffset{0.0f, 14.0f, -11.5f};
    float cameraFieldOfView = 50.0f;
    glm::vec3 cameraAim{0.0f};    // where the gameplay view looks, from the player
    std::vector<Ground> grounds;  // in ground id order
    std::vector<Bank> banks;
    std::vector<Box> walls;
    Look look;
    // A tutorial level: its hints also show the way to the first field to buy.
    bool tutorial = false;

    // A sleeping helper on a field, delivering to one of the banks.
    struct Helper {
        size_t ground = 0;         // index into grounds: the field it harvests
        glm::vec3 position{0.0f};  // where it stands, relative to its field's position
        float yaw = 0.0f;
        int32_t capacity = 10;  // notes per trip
        size_t bank = 0;        // index into banks
    };
    std::vector<Helper> helpers;
    std::vector<GiftBox> giftBoxes;
    Upgrades upgrades;
};

// Reads and checks assets/levels/<sceneName>.json. Throws engine::AssetError naming the file,
// the entry and the field when the data is missing or wrong.
[[nodiscard]] LevelData LoadLevelData(const std::string& sceneName);
// The same from an already parsed document (tests, tools).
[[nodiscard]] LevelData ParseLevelData(const std::string& file, const std::string& text);

}  // namespace Main::Scripts
