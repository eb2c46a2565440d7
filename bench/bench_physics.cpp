// Trigger contact routing: the character walks through a field of money notes lying on the
// ground. Reports the cost of one physics step with 2,000 and 4,000 notes (the same note
// density, so the character touches as many notes either way) and the heap allocations per
// step, which should be zero.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::Collider;

// Hears every contact, as the note's and the character's own components would.
class ContactCounter final : public engine::Component {
public:
    int64_t heard = 0;
    void OnContactStart(Collider&) override { ++heard; }
    void OnContactStay(Collider&) override { ++heard; }
    void OnContactEnd(Collider&) override { ++heard; }
};

constexpr int kColumns = 50;
constexpr float kSpacingX = 0.5f;
constexpr float kSpacingZ = 0.8f;
constexpr float kWalkRadius = 6.0f;
constexpr float kStepLength = 4.0f * 0.02f;  // walking speed times the physics step

void ContactRouting(benchmark::State& state) {
    const int notes = static_cast<int>(state.range(0));
    engine::World world;
    for (int i = 0; i < notes; ++i) {
        engine::SceneObject& note = world.CreateObject("note");
        note.transform().SetPosition({static_cast<float>(i % kColumns) * kSpacingX, 0,
                                      static_cast<float>(i / kColumns) * kSpacingZ});
        auto& box = note.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetCenter({0, 0.025f, 0});
        box.SetSize({0.3f, 0.05f, 0.6f});
        note.AddComponent<ContactCounter>();
    }
    engine::SceneObject& player = world.CreateObject("player");
    player.AddComponent<engine::PhysicsBody>();
    auto& controller = player.AddComponent<engine::CharacterController>();
    controller.SetCenter({0, 1, 0});
    controller.SetDetectCollisions(false);
    auto& counter = player.AddComponent<ContactCounter>();
    engine::SceneObject& volume = world.CreateObject("volume", &player.transform());
    auto& capsule = volume.AddComponent<engine::CapsuleCollider>();
    capsule.SetIsTrigger(true);
    capsule.SetCenter({0, 1, 0});
    capsule.SetRadius(0.5f);
    capsule.SetHeight(2.0f);

    // The character walks round a circle in the middle of the field.
    const glm::vec3 middle{kColumns * kSpacingX / 2, 0,
                           static_cast<float>(notes / kColumns) * kSpacingZ / 2};
    const float turnPerStep = kStepLength / kWalkRadius;
    auto& physics = world.System<engine::PhysicsWorld>();
    int64_t step = 0;
    const auto walk = [&] {
        const float angle = static_cast<float>(step++) * turnPerStep;
        player.transform().SetPosition(middle + kWalkRadius *
                                                    glm::vec3(std::cos(angle), 0, std::sin(angle)));
        physics.OnPhysicsStep(world);
    };
    // One lap first, so every reused list has grown to its steady size.
    for (int i = 0; i < 500; ++i) {
        walk();
    }

    size_t contacts = 0;
    const int64_t heardBefore = counter.heard;
    // Counted around the step only: the benchmark's own loop allocates now and then.
    int64_t stepAllocations = 0;
    for (auto _ : state) {
        const int64_t before = bench::AllocationCount();
        walk();
        stepAllocations += bench::AllocationCount() - before;
        contacts += physics.contactCount();
    }
    const auto steps = static_cast<double>(state.iterations());
    state.counters["triggers"] = notes;
    state.counters["allocs/step"] = static_cast<double>(stepAllocations) / steps;
    state.counters["contacts/step"] = static_cast<double>(contacts) / steps;
    state.counters["callbacks/step"] = static_cast<double>(counter.heard - heardBefore) / steps;
}

BENCHMARK(ContactRouting)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
