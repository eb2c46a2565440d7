/*
 * Builds one bank building inside a HUD scene and checks its label, the place of its entry area
 * and what touching that area does. The balance is stored before the load, so the label can show
 * it from the start.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/graphics/WorldLabel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/bank/Bank.h"
#include "game/bank/BankPrefab.h"
#include "game/bank/BankTrigger.h"
#include "game/bank/BankUI.h"
#include "game/money/GroundID.h"
#include "ui/hud/HudScene.h"

namespace {

using Main::Scripts::BankBuildingParts;

TEST(BankPrefabTest, ABankBuildingShowsTheBalanceAndOpensThePanelFromTheAreaBeforeItsDoor) {
    test::HudScene scene;
    engine::Prefs::SetInt("bankCredit", 2500);
    BankBuildingParts parts;
    scene.Load([&parts, &scene] {
        auto& ground = scene.world.CreateObject("Ground").AddComponent<Main::Scripts::GroundID>();
        ground.id = 4;
        parts = Main::Scripts::BuildBankBuilding({6.0f, 0.0f, 10.0f}, 90.0f, &ground);
    });
    auto* label = parts.bank->creditText.get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "$2.5K");
    EXPECT_GT(label->AnchorPosition().y, 3.0f);

    // Turned a quarter to the right, the door faces -x: the area lies on that side.
    const glm::vec3 area = parts.trigger->transform().position();
    // The building stands at x = 6, so the area's centre is 2.5 units out on the door's side,
    // level with it in z.
    EXPECT_NEAR(area.x, 3.5f, 1e-4f);
    EXPECT_NEAR(area.z, 10.0f, 1e-4f);
    auto* collider = parts.trigger->sceneObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger());

    scene.inGameUI().TapToStart();
    // Hands the collider straight to the contact routing, so nobody has to walk there.
    scene.contacts->OnContactStart(*collider);
    EXPECT_TRUE(scene.bankUI().sceneObject().activeSelf());
    EXPECT_EQ(scene.player->bankID, 4);
}

}  // namespace
