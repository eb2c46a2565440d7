// The character's contact routing as the game runs it: 2,000 and then 4,000 note-sized
// triggers lie on a field at the same density and the character walks through them, its
// trigger volume reporting to its trigger controller, which looks up what each touched note
// is and calls its start-of-contact operation. Prints the cost of one physics step for both
// counts and their ratio. The character touches as many notes either way, so the cost must
// grow no faster than the number of triggers (a ratio of at most about 2); with the
// broadphase tree it barely grows at all.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/IInteractable.h"
#include "game/player/MoneyTrigger.h"
#include "game/player/PlayerTriggerController.h"
#include "support/NoteField.h"

namespace {

// Stands in for a note: something touchable that counts the contacts it starts.
class CountingNote final : public engine::Component, public Main::Scripts::IInteractable {
public:
    static inline int64_t entered = 0;
    void OnInteractEnter() override { ++entered; }
};

// The character as the player prefab makes it, without its looks.
engine::SceneObject& AddCharacter(engine::World& world) {
    engine::SceneObject& player = world.CreateObject("player");
    player.AddComponent<engine::PhysicsBody>();
    auto& controller = player.AddComponent<engine::CharacterController>();
    controller.SetCenter({0, 0.85f, 0});
    controller.SetHeight(1.7f);
    controller.SetRadius(0.35f);
    auto& triggers = player.AddComponent<Main::Scripts::PlayerTriggerController>();
    triggers.characterController = controller;
    engine::SceneObject& volume = world.CreateObject("MoneyTrigger", &player.transform());
    auto& capsule = volume.AddComponent<engine::CapsuleCollider>();
    capsule.SetIsTrigger(true);
    capsule.SetCenter({0, 0.85f, 0});
    capsule.SetRadius(0.6f);
    capsule.SetHeight(1.7f);
    triggers.moneyTrigger = volume.AddComponent<Main::Scripts::MoneyTrigger>();
    return player;
}

void TriggerRouting(benchmark::State& state) {
    const int notes = static_cast<int>(state.range(0));
    engine::World world;
    bench::NoteField field;
    field.Plant<CountingNote>(world, notes);
    engine::SceneObject& player = AddCharacter(world);
    auto& physics = world.System<engine::PhysicsWorld>();
    field.WalkALap(world, player.transform());
    const int64_t enteredBefore = CountingNote::entered;
    size_t contacts = 0;
    for (auto _ : state) {
        field.Walk(world, player.transform());
        contacts += physics.contactCount();
    }
    const auto steps = static_cast<double>(state.iterations());
    state.counters["triggers"] = notes;
    state.counters["contacts/step"] = static_cast<double>(contacts) / steps;
    state.counters["entered/step"] =
        static_cast<double>(CountingNote::entered - enteredBefore) / steps;
}

BENCHMARK(TriggerRouting)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Shows the runs as usual and keeps each one's time per step for the ratio.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                perStep[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> perStep;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto small = reporter.perStep.find("TriggerRouting/2000");
    const auto large = reporter.perStep.find("TriggerRouting/4000");
    if (small != reporter.perStep.end() && large != reporter.perStep.end() && small->second > 0) {
        std::printf("per physics step: %.3f us with 2000 triggers, %.3f us with 4000; ratio %.2f\n",
                    small->second, large->second, large->second / small->second);
    }
    benchmark::Shutdown();
    return 0;
}
