// Frames per second of the first level's map in a 450 x 975 window (phone upright), every
// field open and full of notes, the player walking with a full stack and the HUD's money
// counter on screen; and the renderer's CPU time per frame, with heap allocations per
// frame (goal: 0). Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x1024x24"`;
// without one it draws with SDL's offscreen driver.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawables.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/scenes/level/LevelData.h"
#include "game/scenes/level/Models.h"
#include "support/CountingAllocator.h"

namespace {

namespace Models = Main::Scripts::Models;
using engine::SceneObject;
using Main::Scripts::LevelData;

constexpr int kStackNotes = 40;

SceneObject& Spot(engine::World& world, glm::vec3 position) {
    SceneObject& spot = world.CreateObject("spot");
    spot.transform().SetPosition(position);
    return spot;
}

void BuildMap(engine::World& world, const LevelData& level) {
    SceneObject& floor = world.CreateObject("Ground");
    Models::AddGround(floor, level.groundSize);
    Models::AddCountryside(floor, level.groundSize);
    for (const LevelData::Ground& ground : level.grounds) {
        if (ground.kind == LevelData::Ground::Kind::Field) {
            const Models::FieldParts field =
                Models::AddField(Spot(world, ground.position), ground.size);
            Models::ShowOpenField(field);
            Models::FillFieldWithNotes(field, ground.field.rows, ground.field.columns);
            continue;
        }
        for (const LevelData::Box& wall : ground.expansion.walls) {
            Models::AddWall(Spot(world, wall.position), wall.size);
        }
        Models::AddGreyVolume(Spot(world, ground.expansion.greyVolume.position),
                              ground.expansion.greyVolume.size);
    }
    for (const LevelData::Bank& bank : level.banks) {
        Models::AddBank(Spot(world, bank.position));
    }
    for (const LevelData::Box& wall : level.walls) {
        Models::AddWall(Spot(world, wall.position), wall.size);
    }
}

void BuildPlayer(engine::World& world, const LevelData& level) {
    // Walking up the middle of the map, between the fields, with a full stack.
    const glm::vec3 at = level.playerStart + glm::vec3(3.0f, 0.0f, 10.0f);
    SceneObject& player = Spot(world, at);
    const Models::CharacterParts parts = Models::AddCharacter(player);
    parts.animator->SetFloat("Speed", 1.0f);
    for (int n = 0; n < kStackNotes; ++n) {
        SceneObject& note = world.CreateObject("note", &parts.stackPoint->transform());
        note.transform().SetLocalPosition({0.3f * static_cast<float>(n % 2),
                                           0.2f * static_cast<float>((n / 2) % 10),
                                           -0.2f * static_cast<float>(n / 20)});
        Models::AddStackNote(note);
    }
    SceneObject& eye = world.CreateObject("Main Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.AddComponent<engine::Camera>().fieldOfView = level.cameraFieldOfView;
    eye.transform().SetPosition(at + level.cameraOffset);
    eye.transform().LookAt(at);
}

void BuildHud(engine::World& world) {
    auto& canvas = world.CreateObject("Canvas").AddComponent<engine::Canvas>();
    auto& counter = world.CreateObject("money", &canvas.transform()).AddComponent<engine::UiRect>();
    counter.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    counter.SetSizeDelta({520, 130});
    counter.SetAnchoredPosition({0, -140});
    counter.sceneObject().AddComponent<engine::Image>().color = {0.1f, 0.15f, 0.2f, 0.55f};
    auto& text = world.CreateObject("amount", &counter.transform()).AddComponent<engine::Text>();
    text.text = "$12.5K";
    text.fontSize = 90;
}

void BM_WindowFrame(benchmark::State& state) {
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    engine::SdlPlatformOptions options;  // 450 x 975
    options.vsync = false;
    options.msaaSamples = static_cast<int>(state.range(0));
    options.fixedFrameSeconds = 1.0f / 60.0f;
    std::unique_ptr<engine::SdlPlatform> platform;
    try {
        platform = std::make_unique<engine::SdlPlatform>(options);
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
        return;
    }
    engine::World world;
    const LevelData level = Main::Scripts::LoadLevelData("GameScene1");
    BuildMap(world, level);
    BuildPlayer(world, level);
    BuildHud(world);
    const auto frame = [&] {
        platform->BeginFrame(world);
        world.Step(platform->FrameDeltaSeconds());
        platform->EndFrame(world);
    };
    for (int i = 0; i < 60; ++i) {
        frame();  // buffers grow to the busiest frame
    }
    double renderMilliseconds = 0.0;
    int64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const int64_t before = bench::AllocationCount();
        frame();
        allocations += bench::AllocationCount() - before;
        renderMilliseconds += platform->renderer().stats().cpuMilliseconds;
        ++frames;
    }
    const auto perFrame = [&](double total) { return total / static_cast<double>(frames); };
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["render_cpu_ms"] = perFrame(renderMilliseconds);
    state.counters["allocs/frame"] = perFrame(static_cast<double>(allocations));
    state.counters["meshes"] = platform->renderer().stats().meshInstances;
    state.counters["draw_calls"] = platform->renderer().stats().drawCalls;
}
// The window's multisampling (4, the game's) and none: a software rasteriser pays for every
// sample, a graphics card hardly.
BENCHMARK(BM_WindowFrame)
    ->ArgName("msaa")
    ->Arg(4)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Without any display, draw into off-screen surfaces instead.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
