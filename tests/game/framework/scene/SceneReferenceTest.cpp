/*
 * Checks that SceneReference reads as its path and derives the scene's name from it, accepting
 * either kind of slash and paths with no folder or extension. Setting a new path changes the name
 * too.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/framework/scene/SceneReference.h"

namespace {

using Tavo::Corrin::SceneReference;

TEST(SceneReferenceTest, NameIsTheLastPathElementWithoutExtension) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"scenes/GameScene1", "GameScene1"},
        {"scenes/levels/GameScene12.scene", "GameScene12"},
        {"Loading", "Loading"},
        {"scenes\\Splash.json", "Splash"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneReference(c.path).Name(), c.name) << c.path;
    }
}

TEST(SceneReferenceTest, ReadsAsItsPath) {
    SceneReference scene("scenes/Adventure");
    // Binding to a string needs an implicit conversion from SceneReference.
    const std::string& text = scene;
    EXPECT_EQ(text, "scenes/Adventure");
    scene.SetScenePath("scenes/Splash");
    EXPECT_EQ(scene.ScenePath(), "scenes/Splash");
    EXPECT_EQ(scene.Name(), "Splash");
}

}  // namespace
