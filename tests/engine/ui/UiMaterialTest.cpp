#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/UiMaterial.h"

namespace {

TEST(UiMaterialTest, ValuesAreKeptPerNameAndPerObject) {
    engine::World world;
    auto& a = world.CreateObject("a").AddComponent<engine::UiMaterial>();
    auto& b = world.CreateObject("b").AddComponent<engine::UiMaterial>();

    EXPECT_FALSE(a.HasProperty("_R"));
    EXPECT_EQ(a.GetFloat("_R"), 0.0f);
    EXPECT_EQ(a.GetColor("_Color"), glm::vec4(0.0f));

    a.SetFloat("_R", 0.25f);
    a.SetFloat("_R", 0.5f);
    a.SetColor("_Color", {1, 0, 0, 1});
    EXPECT_EQ(a.GetFloat("_R"), 0.5f);
    EXPECT_EQ(a.GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    // A colour is not read as a float of the same name, and the other object is untouched.
    EXPECT_EQ(a.GetFloat("_Color"), 0.0f);
    EXPECT_TRUE(a.HasProperty("_Color"));
    EXPECT_FALSE(b.HasProperty("_R"));
}

}  // namespace
