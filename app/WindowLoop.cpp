#include "WindowLoop.h"

#include "RunFrames.h"
#include "Session.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/FixedStep.h"
#include "game/scenes/RunProgress.h"

namespace cashcrop {

int64_t RunWindowLoop(Session& session, engine::SdlPlatform& platform,
                      const WindowLoopOptions& options) {
    engine::World& world = session.world();
    const auto& progress = world.System<Main::Scripts::RunProgress>();
    engine::FixedStep step(kFrameSeconds);
    int64_t stepped = 0;
    const auto done = [&] {
        // A scene that failed to load ends the run: the caller shows why.
        return session.failure().has_value() || platform.quitRequested() || world.quitRequested() ||
               (options.frames > 0 && stepped >= options.frames) ||
               (options.levelsToPlay > 0 && progress.levelsCompleted() >= options.levelsToPlay);
    };
    while (!done()) {
        platform.BeginFrame(world);
        // A paused world steps too: its menu takes the pointer and is drawn.
        auto& drawing = world.System<engine::RenderSystem>();
        for (int due = step.FramesDue(platform.FrameDeltaSeconds()); due > 0 && !done(); --due) {
            drawing.draws = due == 1;
            world.Step(kFrameSeconds);
            ++stepped;
        }
        platform.EndFrame(world);
    }
    return stepped;
}

}  // namespace cashcrop
