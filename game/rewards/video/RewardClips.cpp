/*
 * Turns a playing time into lists of flat shapes and wraps the drawing functions in clips. The
 * drawing functions append to the caller's list, background before foreground, and take their
 * motion from the time alone, so a frame does not depend on the one before. The public functions
 * keep their clips in function statics, made at the first call and handed to later callers as
 * shared pointers.
 */
#include "game/rewards/video/RewardClips.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/glm.hpp>

#include "engine/video/VideoClip.h"

namespace Main::Scripts::GamePlay::GiftBox::VideoPlayer::RewardClips {
namespace {

using engine::ClipShape;
using Shapes = std::vector<ClipShape>;

constexpr glm::vec4 kWood{0.62f, 0.36f, 0.16f, 1.0f};
constexpr glm::vec4 kDarkWood{0.44f, 0.24f, 0.1f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.2f, 1.0f};
constexpr glm::vec4 kGlow{1.0f, 0.95f, 0.6f, 0.8f};
constexpr glm::vec4 kNote{0.36f, 0.78f, 0.4f, 1.0f};
constexpr glm::vec4 kSoil{0.55f, 0.4f, 0.26f, 1.0f};
constexpr glm::vec4 kSky{0.62f, 0.84f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.14f, 0.16f, 0.22f, 1.0f};
constexpr glm::vec4 kSkin{1.0f, 0.8f, 0.62f, 1.0f};
constexpr glm::vec4 kRide{0.3f, 0.62f, 1.0f, 1.0f};

// A shape centred on `center` with `size`, in the clip's 0..1 square.
ClipShape At(glm::vec2 center, glm::vec2 size, glm::vec4 color, std::string_view sprite = "") {
    // The shape takes two corners: centre {0.5, 0.1} with size {1.0, 0.2} gives {0.0, 0.0} and
    // {1.0, 0.2}.
    return {center - size * 0.5f, center + size * 0.5f, color, sprite};
}

// A sine between -1 and 1 that starts at 0 and repeats every `period`, which must not be zero.
// Callers write 0.5 + 0.5 * Wave to get 0 to 1.
float Wave(float time, float period) {
    return std::sin(time / period * 2.0f * std::numbers::pi_v<float>);
}

// A closed chest whose base sits at `baseY`, its lid raised by `lidLift`.
void Chest(Shapes& out, float baseY, float lidLift) {
    out.push_back(At({0.5f, baseY + 0.17f}, {0.62f, 0.34f}, kWood, "rounded"));
    out.push_back(At({0.5f, baseY + 0.17f}, {0.08f, 0.34f}, kGold));
    out.push_back(At({0.5f, baseY + 0.42f + lidLift}, {0.66f, 0.16f}, kDarkWood, "rounded"));
    out.push_back(At({0.5f, baseY + 0.36f + lidLift * 0.5f}, {0.12f, 0.1f}, kGold, "rounded"));
}

void DrawChestIdle(float time, Shapes& out) {
    // The shadow narrows by the same amount as the chest rises, at most 0.015.
    const float bob = 0.015f * Wave(time, 1.0f);
    out.push_back(At({0.5f, 0.14f}, {0.7f - bob, 0.06f}, {0.0f, 0.0f, 0.0f, 0.2f}, "circle"));
    Chest(out, 0.16f + bob, 0.0f);
    const float twinkle = 0.5f + 0.5f * Wave(time, 0.8f);
    out.push_back(At({0.78f, 0.74f}, glm::vec2(0.06f * twinkle), kGlow, "circle"));
}

void DrawChestOpening(float time, float length, Shapes& out) {
    const float t = time / length;
    // The lid reaches its full 0.25 at half time and stays there; without the limit it would rise
    // to 0.5.
    const float lift = 0.25f * std::min(t * 2.0f, 1.0f);
    // Light pours out as the lid goes up, then coins leap.
    out.push_back(At({0.5f, 0.5f}, glm::vec2(0.2f + 0.6f * t), kGlow, "circle"));
    Chest(out, 0.12f, lift);
    for (int coin = 0; coin < 6; ++coin) {
        // The coins leave one after another: coin 0 at t = 0, coin 5 at 0.5 / 1.6 = 0.31. Each
        // flies for 1 / 1.6 = 0.625 of the clip and is skipped before and after that.
        const float phase = t * 1.6f - static_cast<float>(coin) * 0.1f;
        if (phase <= 0.0f || phase >= 1.0f) {
            continue;
        }
        // The coins fan out in flight, coin 0 towards x = 0.1 and coin 5 towards 0.9, while y
        // climbs from 0.45 to 0.9 at mid-flight and falls back.
        const float x = 0.5f + (static_cast<float>(coin) - 2.5f) * 0.08f * phase * 2.0f;
        const float y = 0.45f + std::sin(phase * std::numbers::pi_v<float>) * 0.45f;
        out.push_back(At({x, y}, glm::vec2(0.07f), kGold, "circle"));
    }
}

void Ground(Shapes& out) {
    out.push_back(At({0.5f, 0.6f}, {1.0f, 0.8f}, kSky));
    out.push_back(At({0.5f, 0.1f}, {1.0f, 0.2f}, {0.46f, 0.74f, 0.32f, 1.0f}));
}

void Figure(Shapes& out, glm::vec2 feet, float scale, glm::vec4 shirt) {
    out.push_back(
        At(feet + glm::vec2(0.0f, 0.1f) * scale, glm::vec2(0.1f, 0.18f) * scale, shirt, "rounded"));
    out.push_back(
        At(feet + glm::vec2(0.0f, 0.25f) * scale, glm::vec2(0.1f) * scale, kSkin, "circle"));
}

void DrawHarvestBoost(float time, Shapes& out) {
    out.push_back(At({0.5f, 0.5f}, {1.0f, 1.0f}, kSky));
    out.push_back(At({0.5f, 0.3f}, {0.8f, 0.3f}, kSoil, "rounded"));
    // Notes spring up row after row, faster and faster.
    for (int i = 0; i < 8; ++i) {
        // A note grows for 0.4 seconds and starts over; the step of 0.37 sets neighbours apart.
        // The clip's 2 seconds hold five whole rounds, so it ends as it began.
        const float grow = std::fmod(time * 2.5f + static_cast<float>(i) * 0.37f, 1.0f);
        const float x = 0.18f + static_cast<float>(i) * 0.09f;
        // The centre rises by half of what the height gains, which keeps the foot of the note at
        // 0.29.
        out.push_back(At({x, 0.3f + 0.05f * grow}, {0.07f, 0.02f + 0.1f * grow}, kNote));
    }
    const float pulse = 1.0f + 0.1f * Wave(time, 0.5f);
    // A clock: the notes grow sooner.
    out.push_back(At({0.8f, 0.78f}, glm::vec2(0.18f * pulse), kGold, "circle"));
    out.push_back(At({0.8f, 0.81f}, {0.025f, 0.07f}, kInk));
    out.push_back(At({0.83f, 0.78f}, {0.07f, 0.025f}, kInk));
}

void DrawSuperHelper(float time, Shapes& out) {
    Ground(out);
    const float x = 0.15f + 0.7f * std::fmod(time / 1.5f, 1.0f);
    Figure(out, {x, 0.2f}, 1.6f, {0.95f, 0.3f, 0.3f, 1.0f});
    // The double stack it carries.
    for (int note = 0; note < 6; ++note) {
        out.push_back(
            At({x - 0.1f, 0.3f + 0.035f * static_cast<float>(note)}, {0.1f, 0.03f}, kNote));
    }
    out.push_back(At({0.8f, 0.8f}, glm::vec2(0.16f), kGold, "circle"));
}

// The character riding across: `wheels` small discs under a deck, or a board that hovers.
void DrawRide(float time, Shapes& out, int wheels, float hover, float deckWidth) {
    Ground(out);
    // Starts at x = 0.5 and swings between 0.15 and 0.85, with one full swing in 2 seconds.
    const float x = 0.15f + 0.7f * (0.5f + 0.5f * Wave(time, 2.0f));
    const float lift = hover * (0.5f + 0.5f * Wave(time, 0.6f));
    const float deckY = 0.24f + lift;
    if (hover > 0.0f) {
        out.push_back(At({x, 0.2f}, {deckWidth * 0.8f, 0.02f}, {0.0f, 0.0f, 0.0f, 0.2f}, "circle"));
    }
    out.push_back(At({x, deckY}, {deckWidth, 0.03f}, kRide, "rounded"));
    for (int w = 0; w < wheels; ++w) {
        // Runs from -0.5 to 0.5 across the deck: four wheels give -0.5, -0.17, 0.17 and 0.5. A
        // single wheel goes in the middle, which avoids dividing by zero.
        const float spread =
            wheels > 1 ? static_cast<float>(w) / static_cast<float>(wheels - 1) - 0.5f : 0.0f;
        out.push_back(At({x + spread * deckWidth, deckY - 0.03f},
                         glm::vec2(wheels == 2 ? 0.1f : 0.04f), kInk, "circle"));
    }
    Figure(out, {x, deckY + 0.015f}, 1.5f, {0.3f, 0.7f, 0.4f, 1.0f});
}

std::shared_ptr<const engine::VideoClip> Make(const char* name, float length,
                                              engine::VideoClip::Draw draw) {
    return std::make_shared<const engine::VideoClip>(name, length, std::move(draw));
}

}  // namespace

std::shared_ptr<const engine::VideoClip> ChestIdle() {
    static const auto clip = Make("ChestIdle", 2.0f, DrawChestIdle);
    return clip;
}

// The length is given to the clip and again to DrawChestOpening, which divides the time by it, so
// both must change together.
std::shared_ptr<const engine::VideoClip> ChestOpening() {
    // Three seconds at double speed: the chest game's wait for the opening.
    static const auto clip = Make(
        "ChestOpening", 3.0f, [](float time, Shapes& out) { DrawChestOpening(time, 3.0f, out); });
    return clip;
}

std::shared_ptr<const engine::VideoClip> PowerUp(std::string_view name) {
    // The first call makes all five clips, whichever name is asked for. `name` is a string_view,
    // so the match compares characters and is case-sensitive.
    static const std::array clips{
        std::pair{"HarvestBoost", Make("HarvestBoost", 2.0f, DrawHarvestBoost)},
        std::pair{"SuperHelper", Make("SuperHelper", 1.5f, DrawSuperHelper)},
        std::pair{"Hoverboard",
                  Make("Hoverboard", 2.0f,
                       [](float t, Shapes& out) { DrawRide(t, out, 0, 0.05f, 0.26f); })},
        std::pair{"Bicycle", Make("Bicycle", 2.0f,
                                  [](float t, Shapes& out) { DrawRide(t, out, 2, 0.0f, 0.24f); })},
        std::pair{"Roller", Make("Roller", 2.0f,
                                 [](float t, Shapes& out) { DrawRide(t, out, 4, 0.0f, 0.14f); })},
    };
    for (const auto& [clipName, clip] : clips) {
        if (name == clipName) {
            return clip;
        }
    }
    return nullptr;
}

}  // namespace Main::Scripts::GamePlay::GiftBox::VideoPlayer::RewardClips
