// The developer's path preview in the first level: while the overlay shows, the player's
// flight to what the pointer is on is drawn, and its button hides it.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/debug/DebugButtons.h"
#include "engine/graphics/LineRenderer.h"
#include "game/framework/utils/UsefulFunctions.h"
#include "game/player/ObliquePathPreview.h"
#include "game/player/Player.h"
#include "game/unlock/UnlockTrigger.h"
#include "level/LevelRun.h"

namespace {

using Tavo::Corrin::UsefulFunctions;

bool Near(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
    return glm::length(a - b) < tolerance;
}

TEST(ObliquePathPreviewTest, TheOverlayDrawsThePathFromThePlayerToThePointer) {
    test::LevelRun run;
    run.Load();
    auto& preview = *run.player().sceneObject().GetComponent<Main::Scripts::ObliquePathPreview>();
    const engine::LineRenderer& line = *preview.line.get();
    auto& buttons = run.world().System<engine::DebugButtons>();

    // The pointer on the second field's unlock point, whose trigger a ray can meet.
    const glm::vec3 pad = run.unlockPoint("Field2").transform().position();
    const glm::vec3 screen = UsefulFunctions::MainCamera()->WorldToScreenPoint(pad);
    run.script().PointerMove(glm::vec2(screen));
    run.Frames(2);
    EXPECT_FALSE(line.visible);  // the overlay is not showing

    buttons.overlayVisible = true;
    run.Frames(1);
    ASSERT_TRUE(line.visible);
    ASSERT_EQ(line.positionCount(), preview.resolution + 1);
    EXPECT_TRUE(Near(line.positions().front(), run.playerPosition()));
    EXPECT_TRUE(Near(line.positions().back(), UsefulFunctions::GetMouseWorldPosition3D()));
    EXPECT_LT(glm::length(line.positions().back() - pad), 2.0f);

    ASSERT_TRUE(buttons.Press("Oblique Path"));
    run.Frames(2);
    EXPECT_FALSE(line.visible);
}

}  // namespace
