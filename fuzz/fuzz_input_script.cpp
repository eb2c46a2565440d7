// Reads arbitrary text as an input script through the program's own loader and plays what
// it accepts for a second of frames: a bad script must give an AssetError naming the file,
// an accepted one must play without a crash or an unchecked value.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/resources/AssetError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<engine::ScriptedInput> script;
    try {
        script = std::make_unique<engine::ScriptedInput>(
            engine::ScriptedInput::FromText("fuzz.json", text));
    } catch (const engine::AssetError& error) {
        if (std::string(error.what()).rfind("fuzz.json: ", 0) != 0) {
            std::abort();  // every message names the file first
        }
        return 0;
    }
    engine::World world;
    world.System<engine::InputSystem>().SetSource(std::move(script));
    for (int frame = 0; frame < 60; ++frame) {
        world.Step(1.0f / 60.0f);
        const glm::vec2 pointer = engine::Input::mousePosition();
        if (!(pointer.x >= 0.0f && pointer.y >= 0.0f)) {
            std::abort();  // positions stay on the screen
        }
    }
    return 0;
}
