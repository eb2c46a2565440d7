/*
 * Checks that a waiting spinner holds an offer back while no video can play, and leaves it open
 * when there are no ads. SpinnerScene builds the widgets for one kind of offer and connects them
 * to SpinnerBtn or SpinnerHelper; the tests activate the picture, run frames and read the outcome
 * through OfferOpen and Turning. The presence of an RwManager in the world is what separates the
 * two tests.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/rewards/spinner/SpinnerBtn.h"
#include "game/rewards/spinner/SpinnerHelper.h"
#include "game/services/RwManager.h"
#include "game/ui/buttons/BetterButton.h"
#include "support/UiScene.h"

namespace {

// The three ways an offer waits for a video: a button, an unlock point's contact area, and a
// cover over an upgrade. Each reports whether its offer can be taken now.
enum class Offer { Button, UnlockPoint, Cover };

struct SpinnerScene {
    explicit SpinnerScene(Offer offer, bool withAds) {
        if (withAds) {
            scene.world.CreateObject("RwManager").AddComponent<Main::Scripts::RwManager>();
        }
        button = &scene.AddButton("Offer", {500.0f, 500.0f}, {300.0f, 200.0f})
                      .sceneObject()
                      .AddComponent<Main::Scripts::BetterButton>();
        area = &scene.world.CreateObject("UnlockTrigger");
        cover = &scene.world.CreateObject("Overlay");
        // The cover starts hidden, so that offer begins open and a closed one later is the
        // spinner's doing.
        cover->SetActive(false);
        icon = &scene.world.CreateObject("AdsIcon");
        picture = &scene.Box("Spinner", {500.0f, 700.0f}, {80.0f, 80.0f}).sceneObject();
        // The picture is hidden before its component is added, so the references are all in place
        // by the time a test activates it.
        picture->SetActive(false);
        if (offer == Offer::Cover) {
            auto& spinner = picture->AddComponent<Reward::Skill::SpinnerHelper>();
            spinner._overlay = *cover;
            spinner.adsIcon = *icon;
        } else {
            auto& spinner = picture->AddComponent<SpinnerBtn>();
            // One component serves two kinds of offer: both targets are set each time, and this
            // flag tells it which one to hold back.
            spinner.isButton = offer == Offer::Button;
            spinner.targetBtn = *button;
            spinner.unlockTrigger = *area;
            spinner.adsIcon = *icon;
        }
        kind = offer;
    }

    [[nodiscard]] bool OfferOpen() const {
        switch (kind) {
            case Offer::Button:
                return button->interactable();
            case Offer::UnlockPoint:
                return area->activeSelf();
            case Offer::Cover:
                // The sense is reversed here: a visible cover means the offer cannot be taken.
                return !cover->activeSelf();
        }
        // Reached only by a value outside the enumerators; it counts as closed.
        return false;
    }
    // Asks the tween system about the picture itself, so it does not depend on what the spinner
    // component reports.
    [[nodiscard]] bool Turning() const { return engine::Tweens::IsTweening(*picture); }

    test::UiScene scene;
    Offer kind = Offer::Button;
    Main::Scripts::BetterButton* button = nullptr;
    engine::SceneObject* area = nullptr;
    engine::SceneObject* cover = nullptr;
    engine::SceneObject* icon = nullptr;
    engine::SceneObject* picture = nullptr;
};

TEST(VideoWaitSpinnerTest, WhileNoVideoCanPlayTheOfferIsHeldBackAndTheSpinnerTurns) {
    for (const Offer offer : {Offer::Button, Offer::UnlockPoint, Offer::Cover}) {
        // A failure names the offer by number: 0 for the button, 1 for the unlock point, 2 for the
        // cover.
        SCOPED_TRACE(static_cast<int>(offer));
        SpinnerScene s(offer, true);
        s.picture->SetActive(true);
        // The manager exists but the test provides no video, so the wait must still hold after 120
        // frames.
        s.scene.Frames(120);
        EXPECT_FALSE(s.OfferOpen());
        EXPECT_FALSE(s.icon->activeSelf());
        EXPECT_TRUE(s.Turning());
        EXPECT_TRUE(s.picture->activeSelf());

        // A hidden spinner stops turning and waiting.
        s.picture->SetActive(false);
        s.scene.Frames(1);
        EXPECT_FALSE(s.Turning());
    }
}

TEST(VideoWaitSpinnerTest, WithoutAdsTheOfferIsFreeAndTheVideoIconShows) {
    for (const Offer offer : {Offer::Button, Offer::UnlockPoint, Offer::Cover}) {
        SCOPED_TRACE(static_cast<int>(offer));
        SpinnerScene s(offer, false);
        s.picture->SetActive(true);
        s.scene.Frames(30);
        // The spinner goes on turning here too, so turning alone does not mean that the offer is
        // closed.
        EXPECT_TRUE(s.OfferOpen());
        EXPECT_TRUE(s.icon->activeSelf());
        EXPECT_TRUE(s.Turning());
    }
}

}  // namespace
