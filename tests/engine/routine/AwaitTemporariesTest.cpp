#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Routine;
constexpr float kFrame = 1.0f / 60.0f;

enum class Wait { Condition, Tween };

// Awaits a wait built in the await expression itself from a lambda that holds a shared
// value: the lambda and what is made of it are temporaries that live across the suspension.
class Holder final : public engine::Component {
public:
    std::weak_ptr<int> held;

    Routine Hold(Wait wait) {
        auto value = std::make_shared<int>(0);
        held = value;
        if (wait == Wait::Condition) {
            co_await engine::WaitUntil([value] { return ++*value > 30; });
        } else {
            co_await engine::Tweens::LocalMoveX(transform(), 1.0f, 0.5f).OnUpdate([value] {
                ++*value;
            });
        }
    }
};

// A compiler that destroys such temporaries twice releases the value twice: its count ends
// below zero (and without the weak reference here, the second release touches freed memory).
TEST(AwaitTemporariesTest, ARoutineReleasesWhatItsAwaitedTemporariesHoldOnce) {
    for (const Wait wait : {Wait::Condition, Wait::Tween}) {
        for (const bool destroyedWhileWaiting : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << (wait == Wait::Condition ? "condition" : "tween")
                         << (destroyedWhileWaiting ? ", destroyed" : ", ends"));
            engine::World world;
            engine::SceneObject& object = world.CreateObject("holder");
            auto& holder = object.AddComponent<Holder>();
            holder.StartRoutine(holder.Hold(wait));
            const std::weak_ptr<int> held = holder.held;
            for (int frame = 0; frame < 10; ++frame) {
                world.Step(kFrame);
            }
            if (destroyedWhileWaiting) {
                world.Destroy(object);
            }
            for (int frame = 0; frame < 60; ++frame) {
                world.Step(kFrame);
            }
            EXPECT_EQ(held.use_count(), 0);
        }
    }
}

}  // namespace
