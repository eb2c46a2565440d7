// Trigger contact routing: the character walks through a field of money notes lying on the
// ground. Reports the cost of one physics step with 2,000 and 4,000 notes (the same note
// density, so the character touches as many notes either way) and the heap allocations per
// step, which should be zero.
#include <cstdint>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/diagnostics/HeapAllocations.h"
#include "support/NoteField.h"

#include "engine/core/World.h"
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

void ContactRouting(benchmark::State& state) {
    const int notes = static_cast<int>(state.range(0));
    engine::World world;
    bench::NoteField field;
    field.Plant<ContactCounter>(world, notes);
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

    auto& physics = world.System<engine::PhysicsWorld>();
    const auto walk = [&] { field.Walk(world, player.transform()); };
    field.WalkALap(world, player.transform());

    size_t contacts = 0;
    const int64_t heardBefore = counter.heard;
    // Counted around the step only: the benchmark's own loop allocates now and then.
    int64_t stepAllocations = 0;
    for (auto _ : state) {
        const int64_t before = engine::HeapAllocations();
        walk();
        stepAllocations += engine::HeapAllocations() - before;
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
