// What the price displays of the first level show beside their labels.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/graphics/WorldLabel.h"
#include "game/unlock/Unlockable.h"
#include "level/LevelRun.h"

namespace {

// Gives null for a label without the icon, so absence can be tested as well as presence.
const engine::SceneObject* PetrolIconOf(const engine::WorldLabel& label) {
    const engine::Transform* icon = label.transform().Find("PetrolIcon");
    return icon ? &icon->sceneObject() : nullptr;
}

TEST(RequirementIconTest, ThePetrolLabelShowsItsCanWhileTheMoneyIsStillDue) {
    test::LevelRun run;
    run.Load();
    run.Tap();
    auto& expansion = run.unlockable("NorthMeadow");
    ASSERT_EQ(expansion.remainingTexts.size(), 2u);
    // The case only counts while the first requirement is unmet: the can must show before petrol
    // is what the player has to bring.
    ASSERT_FALSE(expansion.requirements[0].met);
    const engine::SceneObject* can = PetrolIconOf(*expansion.remainingTexts[1]);
    ASSERT_NE(can, nullptr);
    // Checked through the hierarchy, so an inactive parent would fail it too.
    EXPECT_TRUE(can->activeInHierarchy());
    // A label of money has none.
    EXPECT_EQ(PetrolIconOf(*expansion.remainingTexts[0]), nullptr);
    EXPECT_EQ(PetrolIconOf(*run.unlockable("Field2").remainingTexts[0]), nullptr);
}

}  // namespace
