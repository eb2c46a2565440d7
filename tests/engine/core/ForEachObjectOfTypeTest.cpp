/*
 * Checks that ForEachObjectOfType visits the same components, in the same order, as
 * FindObjectsOfType, leaving out inactive objects, other types and objects marked for destruction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

namespace {

class Marker : public engine::Component {};
class OtherMarker : public engine::Component {};

TEST(ForEachObjectOfTypeTest, VisitsWhatFindObjectsOfTypeFinds) {
    engine::World world;
    auto& shown = world.CreateObject("shown").AddComponent<Marker>();
    auto& hidden = world.CreateObject("hidden");
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    auto& doomed = world.CreateObject("doomed");
    doomed.AddComponent<Marker>();
    // Destruction is deferred and no Step follows, so this object has not been torn down yet when
    // the search runs; being marked is enough to be skipped.
    world.Destroy(doomed);
    world.CreateObject("other").AddComponent<OtherMarker>();

    std::vector<Marker*> visited;
    world.ForEachObjectOfType<Marker>([&](Marker& m) { visited.push_back(&m); });
    EXPECT_EQ(visited, world.FindObjectsOfType<Marker>());
    EXPECT_EQ(visited, (std::vector<Marker*>{&shown}));

    int none = 0;
    world.ForEachObjectOfType<engine::Component>([&](engine::Component&) { ++none; });
    EXPECT_EQ(none, 0);  // exact types only, as FindObjectsOfType
}

}  // namespace
