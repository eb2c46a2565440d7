/*
 * Shows the saving-off notice, then loads a level scene and checks that the notice is still there,
 * active, and drawn above the level's screens. The notice is looked up by its text, and from that
 * text the test climbs to the root for its canvas and to the parent for its background image.
 */
#include "game/ui/SavingOffNotice.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelRun.h"

namespace {

// A run that cannot save says so on top of the level's own screens, through scene loads.
TEST(SavingOffNoticeTest, StaysOnTopOfTheLevelAcrossSceneLoads) {
    test::LevelRun run;
    Main::Scripts::ShowSavingOffNotice(run.world());
    // The notice is put up before the load, so finding it afterwards proves that it outlives the
    // scene change.
    run.Load("GameScene1");
    run.Frames(2);

    const engine::Text* notice = nullptr;
    for (const engine::Text* text : run.world().FindObjectsOfType<engine::Text>()) {
        if (text->text == Main::Scripts::kSavingOffText) {
            notice = text;
        }
    }
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->sceneObject().activeInHierarchy());

    const engine::Canvas& own =
        *notice->sceneObject().transform().root().sceneObject().GetComponent<engine::Canvas>();
    for (const engine::Canvas* canvas : run.world().FindObjectsOfType<engine::Canvas>()) {
        // Root screen-space canvases other than the notice's own are compared. The order must be
        // strictly lower, so a tie fails too.
        if (canvas != &own && canvas->isRootCanvas() && canvas->isScreenSpace()) {
            EXPECT_LT(canvas->sortingOrder, own.sortingOrder) << canvas->sceneObject().name();
        }
    }
    const auto* band =
        notice->sceneObject().transform().parent()->sceneObject().GetComponent<engine::Image>();
    ASSERT_NE(band, nullptr);
    EXPECT_FALSE(band->raycastTarget) << "the notice never takes a touch meant for the game";
}

}  // namespace
