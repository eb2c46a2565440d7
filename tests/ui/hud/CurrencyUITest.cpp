/*
 * Checks the money counter: the text it shows, the balance it stores in the preferences and the
 * icons that fly when money is spent. Build stores a balance, then loads a level with an icon pool
 * and a counter that reads the balance on waking; later calls on the counter change text and store
 * together. Frames moves the world on so that icons can spawn, drift and fade, and FlyingIcons
 * finds those still on show. Build can be called again within a test, after which the helpers read
 * the newest counter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/pool/ObjectPooler.h"
#include "game/framework/save/GameEconomy.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/HudIconPrefabs.h"

namespace {

using engine::Prefs;
using Tavo::Corrin::GameEconomy;
using Tavo::Corrin::ObjectPooler;
using Tavo::Corrin::UI::Currency::CurrencyUI;
constexpr float kFrame = 1.0f / 60.0f;

class CurrencyUITest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::OpenInMemory(); }
    void TearDown() override { Prefs::Close(); }

    // A level with a pool of spend icons and a counter among `siblings` other objects.
    CurrencyUI& Build(int32_t storedMoney, int siblings = 0) {
        // Must be stored before the scene loads, because the counter takes its first text from the
        // store when it wakes.
        Prefs::SetInt("PlayerMoney", storedMoney);
        // Runs during LoadSceneNow, so hud and shown_ are set by the time Build returns. The
        // sibling count is captured by value.
        world.scenes().Register("Level", [this, siblings](engine::Scene&) {
            auto& pooler = world.CreateObject("Pooler").AddComponent<ObjectPooler>();
            pooler.Pools.push_back({"Money", {}, 0});
            pooler.Pools.push_back({"MoneyParticle", {}, 0});
            // The icon pool gets 8, more than the six icons that the largest spend sends out.
            pooler.Pools.push_back({"MoneyIcon", Main::Scripts::MoneyIconPrefab(), 8});
            hud = &world.CreateObject("HUD");
            // Made before its siblings, so it starts as the first child and has to move itself to
            // be drawn above them.
            auto& counterObject = world.CreateObject("Counter", &hud->transform());
            for (int i = 0; i < siblings; ++i) {
                world.CreateObject("Widget" + std::to_string(i), &hud->transform());
            }
            auto& text =
                world.CreateObject("Text", &counterObject.transform()).AddComponent<engine::Text>();
            shown_ = &counterObject.AddComponent<CurrencyUI>();
            shown_->moneyText = text;
            shown_->target = counterObject.transform();
        });
        world.scenes().LoadSceneNow("Level");
        return *shown_;
    }
    [[nodiscard]] std::string Shown() const { return shown_->moneyText->text; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kFrame);
        }
    }
    // The spend icons on show under the counter.
    [[nodiscard]] std::vector<engine::SceneObject*> FlyingIcons() const {
        std::vector<engine::SceneObject*> icons;
        for (engine::Transform* child : shown_->transform().children()) {
            if (child->sceneObject().name() == "MoneyIcon" && child->sceneObject().activeSelf()) {
                icons.push_back(&child->sceneObject());
            }
        }
        return icons;
    }

    engine::World world;
    engine::SceneObject* hud = nullptr;
    // Null until Build has run, so Shown and FlyingIcons need a Build first.
    CurrencyUI* shown_ = nullptr;
};

TEST_F(CurrencyUITest, WakingShowsTheStoredMoneyAndDrawsAboveItsSiblings) {
    CurrencyUI& counter = Build(1234, 3);
    EXPECT_EQ(Shown(), "$1234");
    // Three siblings take indices 0 to 2, which leaves 3 for a counter that has moved to the end.
    EXPECT_EQ(counter.transform().GetSiblingIndex(), 3);
}

TEST_F(CurrencyUITest, EveryChangeStoresTheBalanceAndShowsItAsAPlainInteger) {
    // Spending the exact balance reaches 0 without a warning, while spending 150 out of 100 stops
    // at 0 and warns. With both amounts set, 100 + 20 - 50 gives 70.
    const struct {
        int32_t stored;
        int32_t add;    // added first
        int32_t spend;  // then spent, when not 0
        const char* shown;
        int32_t balance;
        bool warned;
    } cases[] = {
        {100, 40, 0, "$140", 140, false},
        {0, 2, 0, "$2", 2, false},
        // No grouping and no short suffix, unlike price labels.
        {999990, 1234567, 0, "$2234557", 2234557, false},
        {100, 0, 30, "$70", 70, false},
        {100, 0, 100, "$0", 0, false},
        {100, 0, 150, "$0", 0, true},
        {100, 20, 50, "$70", 70, false},
    };
    for (const auto& c : cases) {
        CurrencyUI& counter = Build(c.stored);
        // A new capture for each case keeps one case's warning from counting in the next.
        engine::LogCapture log;
        if (c.add != 0) {
            counter.AddMoney(c.add);
        }
        if (c.spend != 0) {
            counter.SpendMoney(c.spend, false);
        }
        EXPECT_EQ(Shown(), c.shown) << c.stored << " +" << c.add << " -" << c.spend;
        EXPECT_EQ(GameEconomy::PlayerMoney(), c.balance) << c.stored;
        EXPECT_EQ(log.Contains("Not enough money"), c.warned) << c.stored;
    }
}

TEST_F(CurrencyUITest, AddingShowsTheOldBalancePlusTheAmountWhileSpendIconsStillFly) {
    CurrencyUI& counter = Build(500);
    // Enlarged by hand, as if a scale animation were under way, so that the return to 1 after
    // adding can be seen.
    counter.moneyText->transform().SetLocalScale(glm::vec3(1.3f));
    counter.SpendMoney(50, true);
    Frames(5);
    counter.AddMoney(25);
    // The spend is already taken from the balance while its icons fly: 500 - 50 + 25 = 475.
    EXPECT_EQ(Shown(), "$475");
    EXPECT_EQ(counter.moneyText->transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(FlyingIcons().empty());
}

TEST_F(CurrencyUITest, ASpendFliesBetweenOneAndSixIcons) {
    // The icon count is the amount held between 1 and 6, so 0 still flies one icon and 40 flies
    // six.
    const struct {
        int32_t amount;
        size_t icons;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}, {6, 6}, {40, 6}};
    for (const auto& c : cases) {
        CurrencyUI& counter = Build(100);
        counter.SpendMoney(c.amount, true);
        // Every icon is out 0.1 s after the one before, and none has faded yet.
        Frames(45);
        EXPECT_EQ(FlyingIcons().size(), c.icons) << c.amount;
    }
}

TEST_F(CurrencyUITest, ASpendIconDriftsDownAndAsideThenHidesFullyOpaqueAgain) {
    CurrencyUI& counter = Build(100);
    counter.SpendMoney(1, true);
    Frames(1);
    const std::vector<engine::SceneObject*> icons = FlyingIcons();
    ASSERT_EQ(icons.size(), 1u);
    engine::SceneObject& icon = *icons.front();
    // Kept while the icon is on show, since FlyingIcons no longer returns it once it hides; the
    // object itself stays alive in the pool.
    auto* picture = icon.GetComponent<engine::Image>();
    // Just before the end of the 1.5 s flight, with the eased move all but done.
    Frames(87);
    // 88 frames, about 1.47 s, have passed since the spend, so the icon is nearly transparent but
    // not yet hidden.
    EXPECT_LT(picture->alpha(), 0.1f);
    const glm::vec3 landed = icon.transform().localPosition();
    // Half a unit of room around the landing area, x from -100 to 100 and y from -300 to -200,
    // because the move has not quite ended.
    constexpr float kSlack = 0.5f;
    EXPECT_GE(landed.x, -100.0f - kSlack);
    EXPECT_LE(landed.x, 100.0f + kSlack);
    EXPECT_GE(landed.y, -300.0f - kSlack);
    EXPECT_LE(landed.y, -200.0f + kSlack);
    Frames(10);
    EXPECT_FALSE(icon.activeSelf());
    // Opacity must be back at 1 when the icon is hidden, or its next flight would start invisible.
    EXPECT_EQ(picture->alpha(), 1.0f);
}

TEST_F(CurrencyUITest, WithoutAnIconPoolASpendStillChangesTheMoney) {
    Prefs::SetInt("PlayerMoney", 80);
    // Built without Build, so the world holds no pooler and the counter has no target. Asking for
    // icons must not stop the balance from going from 80 to 50.
    auto& object = world.CreateObject("Counter");
    auto& text = world.CreateObject("Text", &object.transform()).AddComponent<engine::Text>();
    auto& bare = object.AddComponent<CurrencyUI>();
    bare.moneyText = text;
    bare.SpendMoney(30, true);
    Frames(30);
    EXPECT_EQ(text.text, "$50");
    EXPECT_EQ(GameEconomy::PlayerMoney(), 50);
}

}  // namespace
