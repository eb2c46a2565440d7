/*
 * Builds the reward screen in code: three full-screen panels for the chest, spinner and world
 * games under one controller. Each game's Build function gets its frame from AddPanel, adds a pool
 * component to the panel's root, fills the pool's fields with the parts it creates and hands the
 * pool to the controller. AddPanel also enters the panel and its two buttons in the controller's
 * lists, so one index means the same game in all three: chest, spinner, world. The panels are
 * hidden at the end.
 */
#include "game/rewards/GiftBoxScreenPrefab.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/video/VideoPlayer.h"
#include "game/player/PlayerPrefab.h"
#include "game/rewards/GiftBoxUIController.h"
#include "game/rewards/VideoPlayerController.h"
#include "game/rewards/prize/ChestPrize.h"
#include "game/rewards/prize/ChestPrizePool.h"
#include "game/rewards/prize/SpinnerPrize.h"
#include "game/rewards/prize/SpinnerPrizePool.h"
#include "game/rewards/prize/WorldPrizePool.h"
#include "game/rewards/video/RewardClips.h"
#include "game/ui/UiLayout.h"
#include "game/ui/buttons/BetterButton.h"

namespace Main::Scripts::GamePlay::GiftBox::GiftBoxUI {
namespace {

using namespace Main::Scripts::UiLayout;
using namespace Game::Prize;
using VideoPlayer::VideoPlayerController;
namespace RewardClips = VideoPlayer::RewardClips;

constexpr glm::vec2 kCardSize{1000.0f, 1500.0f};
constexpr int kChestColumns = 3;
// With three columns this gives two full rows.
constexpr int kChestCount = 6;
constexpr glm::vec2 kChestSize{270.0f, 270.0f};
constexpr int kSlotCount = 6;
constexpr float kWheelSize = 760.0f;
// Chosen by index % 2: slots 0, 2 and 4 take the first colour, slots 1, 3 and 5 the second.
constexpr glm::vec4 kWheelColors[] = {{1.0f, 0.6f, 0.12f, 1.0f}, {0.3f, 0.62f, 1.0f, 1.0f}};
// Same order as clipNames in BuildWorldGame, since one index picks both caption and clip. The list
// needs at least WorldPrizePool::kPowerUpCount entries.
constexpr const char* kPowerUpCaptions[] = {"HARVEST BOOST", "SUPER HELPER", "HOVERBOARD",
                                            "BICYCLE", "ROLLER SKATES"};
// The figures stand beside the decline button, clear of the claim button as it pulses.
constexpr float kStickMenY = -660.0f;

// Pointers to the parts AddPanel has made, which belong to the scene. They serve only during
// building; what a game needs later is stored in its pool.
struct Panel {
    engine::SceneObject* root = nullptr;
    engine::Transform* card = nullptr;
    engine::Transform* claim = nullptr;
    engine::Transform* cancel = nullptr;
    engine::Text* claimCaption = nullptr;
};

// A purely vertical offset. Together with an anchor on the card's top edge, -50 means 50 units
// below that edge.
glm::vec2 Top(float y) {
    return {0.0f, y};
}

// A dimmed full-screen panel holding a card with a title; the claim and cancel buttons at
// the bottom start hidden.
Panel AddPanel(engine::Transform& screen, const char* name, const char* title,
               GiftBoxUIController& controller) {
    Panel panel;
    engine::UiRect& area = AddStretched(screen, name);
    area.sceneObject().AddComponent<engine::Image>().color = Colors::kDim;  // takes every press
    panel.root = &area.sceneObject();
    engine::Image& card = AddImage(area.transform(), "Card", {.size = kCardSize}, Colors::kCard);
    panel.card = &card.transform();
    AddText(*panel.card, "Title",
            {.anchor = {0.5f, 1.0f},
             .pivot = {0.5f, 1.0f},
             .position = Top(-50.0f),
             .size = {900.0f, 130.0f}},
            title, 88.0f, Colors::kInk);

    // Anchor and pivot both lie on the bottom edge, so y counts up from there: this button covers
    // 230 to 420 and the cancel button 70 to 180, which leaves 50 units between them.
    engine::Button& claim = AddButton(*panel.card, "ClaimButton",
                                      {.anchor = {0.5f, 0.0f},
                                       .pivot = {0.5f, 0.0f},
                                       .position = {0.0f, 230.0f},
                                       .size = {560.0f, 190.0f}},
                                      Colors::kMoneyGreen, "", 0.0f);
    // Does not take presses itself, so a press on the icon still reaches the button.
    AddImage(claim.transform(), "VideoIcon",
             {.anchor = {0.0f, 0.5f}, .position = {90.0f, 0.0f}, .size = {90.0f, 70.0f}},
             Colors::kWhite)
        .raycastTarget = false;
    // A separate text instead of the button's own caption, so that it can sit 50 units to the
    // right and leave room for the icon. The pointer is kept because the chest game passes the
    // text to its pool.
    panel.claimCaption =
        &AddText(claim.transform(), "Caption",
                 {.anchor = {0.5f, 0.5f}, .position = {50.0f, 0.0f}, .size = {480.0f, 150.0f}},
                 "CLAIM", 80.0f);
    panel.claimCaption->shrinkToFit = true;
    // The list takes the BetterButton added on top of the plain button, whereas the cancel list
    // takes the plain button.
    controller.claimButtons.emplace_back(claim.sceneObject().AddComponent<BetterButton>());
    panel.claim = &claim.transform();

    engine::Button& cancel = AddButton(*panel.card, "CancelButton",
                                       {.anchor = {0.5f, 0.0f},
                                        .pivot = {0.5f, 0.0f},
                                        .position = {0.0f, 70.0f},
                                        .size = {420.0f, 110.0f}},
                                       Colors::kClear, "", 0.0f);
    AddText(cancel.transform(), "Caption", {.size = {420.0f, 110.0f}}, "NO, THANKS", 54.0f,
            Colors::kMutedInk);
    controller.cancelButtons.emplace_back(cancel);
    panel.cancel = &cancel.transform();
    claim.sceneObject().SetActive(false);
    cancel.sceneObject().SetActive(false);
    // BuildGiftBoxScreen goes through this list to hide the panels, so a panel missing here would
    // stay visible.
    controller.gameHoldersList.emplace_back(*panel.root);
    return panel;
}

// The two figures that slide in from the card's sides.
StickMen AddStickMen(engine::Transform& card, float y) {
    StickMen men;
    const std::array sides{-1.0f, 1.0f};
    // The side's sign mirrors all positions. A figure starts at 700 from the centre, outside the
    // card's half width of 500, and its target lies at 380, so it has 320 units to slide.
    for (const float side : sides) {
        const std::string name = side < 0.0f ? "Left" : "Right";
        // Has no picture; it only marks where the figure is to stop.
        engine::UiRect& target = AddRect(card, name + "StickManTarget",
                                         {.position = {side * 380.0f, y}, .size = {10.0f, 10.0f}});
        engine::Image& body = AddImage(card, name + "StickMan",
                                       {.position = {side * 700.0f, y}, .size = {110.0f, 200.0f}},
                                       {0.95f, 0.3f, 0.3f, 1.0f});
        body.raycastTarget = false;
        // A child of the body, so it moves along when the body slides.
        AddImage(body.transform(), "Head",
                 {.anchor = {0.5f, 1.0f}, .position = {0.0f, 50.0f}, .size = {100.0f, 100.0f}},
                 {1.0f, 0.8f, 0.62f, 1.0f}, "circle")
            .raycastTarget = false;
        (side < 0.0f ? men.leftStickMan : men.rightStickMan) = body.transform();
        (side < 0.0f ? men.leftStickManTarget : men.rightStickManTarget) = target.transform();
    }
    return men;
}

// A few bright bits: the chest game's money shower, the spinner's confetti, a chest's burst.
engine::SceneObject& AddSparkles(engine::Transform& parent, const char* name, glm::vec2 at,
                                 glm::vec4 color, float spread) {
    engine::UiRect& holder = AddRect(parent, name, {.position = at, .size = glm::vec2(spread)});
    // 0.785 is about an eighth of a full turn in radians, so eight bits close a circle. Its radius
    // is 0.4 times the spread: 104 units for 260 and 320 units for 800.
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 0.785f;
        const glm::vec2 spot = glm::vec2(std::cos(angle), std::sin(angle)) * spread * 0.4f;
        AddImage(holder.transform(), "Bit" + std::to_string(i),
                 {.position = spot, .size = {36.0f, 36.0f}}, color, i % 2 == 0 ? "circle" : "")
            .raycastTarget = false;
    }
    // Starts hidden; the caller stores the returned object so that the burst can be switched on
    // later.
    holder.sceneObject().SetActive(false);
    return holder.sceneObject();
}

// The clip is left to the caller: AddChest sets one, while the world game's player gets none
// during building.
engine::VideoPlayer& AddVideo(engine::Transform& parent, const char* name, glm::vec2 size) {
    engine::UiRect& rect = AddRect(parent, name, {.size = size});
    return rect.sceneObject().AddComponent<engine::VideoPlayer>();
}

void AddChest(engine::Transform& grid, int index, ChestPrizePool& pool,
              VideoPlayerController& clips) {
    const int row = index / kChestColumns;
    const int column = index % kChestColumns;
    // Cells are 300 apart and chests 270 wide, which leaves gaps of 30. Index 0 lands at (-300,
    // 130), and index 4, in row 1 and column 1, at (0, -170).
    const glm::vec2 spot{(static_cast<float>(column) - 1.0f) * 300.0f,
                         130.0f - static_cast<float>(row) * 300.0f};
    engine::UiRect& slot =
        AddRect(grid, "Chest" + std::to_string(index), {.position = spot, .size = kChestSize});
    auto& chest = slot.sceneObject().AddComponent<ChestPrize>();
    // The picture takes the taps; the chest above it receives them.
    engine::Image& picture =
        AddImage(slot.transform(), "Picture", {.size = kChestSize}, Colors::kClear);
    engine::VideoPlayer& video = AddVideo(picture.transform(), "Video", kChestSize);
    video.clip = RewardClips::ChestIdle();
    // Players are added in chest order, so an index in this list matches the one in the pool's
    // chestPrizes.
    clips.videoPlayer.emplace_back(video);
    chest.chestGameRenderTexture = picture;

    engine::Image& holder =
        AddImage(slot.transform(), "PrizeHolder", {.size = {250.0f, 150.0f}}, Colors::kGold);
    // Lets taps pass through to the picture; the gray overlay does the same.
    holder.raycastTarget = false;
    chest.moneyText = &AddText(holder.transform(), "Money", {.size = {230.0f, 130.0f}}, "$0", 64.0f,
                               Colors::kInk);
    // Makes room for amounts longer than the initial text.
    chest.moneyText->shrinkToFit = true;
    holder.sceneObject().SetActive(false);
    chest.prizeHolder = holder.sceneObject();

    engine::Image& gray =
        AddImage(slot.transform(), "GrayOverlay", {.size = kChestSize}, {0.2f, 0.22f, 0.26f, 0.6f});
    gray.raycastTarget = false;
    gray.sceneObject().SetActive(false);
    chest.grayOverlay = gray.sceneObject();
    chest.dollarBlast =
        AddSparkles(slot.transform(), "DollarBlast", {0.0f, 40.0f}, Colors::kMoneyGreen, 260.0f);
    // Chest and pool know each other: the chest holds its pool, and the pool lists the chest under
    // its index.
    chest.chestPrizePool = pool;
    pool.chestPrizes.emplace_back(chest);
}

void BuildChestGame(engine::Transform& screen, GiftBoxUIController& controller) {
    Panel panel = AddPanel(screen, "ChestGame", "PICK 3 CHESTS", controller);
    // Sits on the panel's root, so it is switched on and off together with the panel.
    auto& pool = panel.root->AddComponent<ChestPrizePool>();
    engine::UiRect& grid =
        AddRect(*panel.card, "Chests", {.position = {0.0f, 180.0f}, .size = {900.0f, 600.0f}});
    // Hangs under the screen and not under the chest panel, so hiding the panel does not switch
    // it. It has its own active state, reached through controller.chestVideoPlayer.
    engine::UiRect& clipsHolder = AddRect(screen, "ChestVideoPlayer", {.size = {1.0f, 1.0f}});
    auto& clips = clipsHolder.sceneObject().AddComponent<VideoPlayerController>();
    clips.idleClip = RewardClips::ChestIdle();
    clips.openingClip = RewardClips::ChestOpening();
    clipsHolder.sceneObject().SetActive(false);
    controller.chestVideoPlayer = clipsHolder.sceneObject();
    // Comes after the pool and the clip controller have been created, because AddChest enters each
    // chest in both.
    for (int i = 0; i < kChestCount; ++i) {
        AddChest(grid.transform(), i, pool, clips);
    }
    pool.videoPlayerController = clips;
    pool.dollarShower =
        AddSparkles(*panel.card, "DollarShower", {0.0f, 200.0f}, Colors::kMoneyGreen, 800.0f);
    pool.claimButton = *panel.claim;
    pool.cancelButton = *panel.cancel;
    pool.claimText = panel.claimCaption;
    pool.stickMen = AddStickMen(*panel.card, kStickMenY);
    controller.chestPrizePool = pool;
}

void AddSlot(engine::Transform& wheel, int index, SpinnerPrizePool& pool) {
    // Laid out so that the stop angle of slot index brings it under the pointer at the top.
    const float degrees = -pool.StopAngle(index);
    const float radians = glm::radians(degrees);
    // Zero degrees is the top of the wheel and the radius is about 243. For a stop angle of 60,
    // degrees is -60 and the slot sits at about (211, 122), to the right of the top; turning the
    // wheel by 60 brings it up to the pointer.
    const glm::vec2 spot = glm::vec2(-std::sin(radians), std::cos(radians)) * (kWheelSize * 0.32f);
    engine::Image& badge =
        AddImage(wheel, "Slot" + std::to_string(index),
                 {.position = spot, .size = {230.0f, 120.0f}}, kWheelColors[index % 2]);
    badge.raycastTarget = false;
    // Tilted by the same angle as its place on the wheel, so the text stands upright once the slot
    // is under the pointer.
    badge.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    auto& slot = badge.sceneObject().AddComponent<SpinnerPrize>();
    slot.spinnerPrizeText =
        &AddText(badge.transform(), "Amount", {.size = {220.0f, 110.0f}}, "$0", 60.0f);
    slot.spinnerPrizeText->shrinkToFit = true;
    // This slot also carries two hidden pictures: sprites[0] is the gift and sprites[1] the star.
    // Swapping the array's entries would swap these indices.
    if (index == SpinnerPrizePool::kPictureSlot) {
        const std::array pictures{std::pair{"Gift", Colors::kPetrolRed},
                                  std::pair{"Star", Colors::kGold}};
        for (const auto& [name, color] : pictures) {
            engine::Image& picture =
                AddImage(badge.transform(), name, {.size = {90.0f, 90.0f}}, color,
                         std::string_view(name) == "Star" ? "circle" : "rounded");
            picture.raycastTarget = false;
            picture.sceneObject().SetActive(false);
            slot.sprites.emplace_back(picture.sceneObject());
        }
    }
    // Slots are added in ascending order, so the position in prizeList is the index that StopAngle
    // was given.
    pool.prizeList.emplace_back(slot);
}

void BuildSpinnerGame(engine::Transform& screen, GiftBoxUIController& controller) {
    Panel panel = AddPanel(screen, "SpinnerGame", "SPIN THE WHEEL", controller);
    auto& pool = panel.root->AddComponent<SpinnerPrizePool>();
    const glm::vec2 center{0.0f, 170.0f};
    engine::UiRect& sunburst =
        AddRect(*panel.card, "Sunburst", {.position = center, .size = glm::vec2(kWheelSize)});
    // Each beam crosses the centre and shows at both ends, so six beams 30 degrees apart give
    // twelve even rays. At 950 long they stick out 95 units beyond the wheel on either side.
    for (int ray = 0; ray < 6; ++ray) {
        engine::Image& beam =
            AddImage(sunburst.transform(), "Ray" + std::to_string(ray),
                     {.size = {60.0f, kWheelSize * 1.25f}}, {1.0f, 0.9f, 0.5f, 0.45f}, "");
        beam.raycastTarget = false;
        beam.transform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(ray) * 30.0f});
    }
    engine::Image& wheel =
        AddImage(*panel.card, "MainWheel", {.position = center, .size = glm::vec2(kWheelSize)},
                 Colors::kWhite, "circle");
    wheel.raycastTarget = false;
    // Slots are children of the wheel and turn with it; the pointer and the sunburst hang on the
    // card and do not.
    for (int i = 0; i < kSlotCount; ++i) {
        AddSlot(wheel.transform(), i, pool);
    }
    AddImage(wheel.transform(), "Hub", {.size = {120.0f, 120.0f}}, Colors::kInk, "circle")
        .raycastTarget = false;
    // Centred at y = 560, 10 units above the wheel's rim. Turned by 45 degrees, the square stands
    // on a corner that reaches down over the rim.
    engine::Image& pointer = AddImage(
        *panel.card, "Pointer",
        {.position = center + glm::vec2(0.0f, kWheelSize * 0.5f + 10.0f), .size = {70.0f, 70.0f}},
        Colors::kPetrolRed, "");
    pointer.raycastTarget = false;
    pointer.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    // Takes the claim button's place, 250 to 420 against 230 to 420, so there is room for only one
    // of them at a time. Both start hidden.
    engine::Button& spin = AddButton(*panel.card, "SpinButton",
                                     {.anchor = {0.5f, 0.0f},
                                      .pivot = {0.5f, 0.0f},
                                      .position = {0.0f, 250.0f},
                                      .size = {520.0f, 170.0f}},
                                     Colors::kRewardOrange, "SPIN", 90.0f);
    spin.sceneObject().SetActive(false);
    pool.mainWheel = wheel.transform();
    pool.sunburst = sunburst.transform();
    pool.leftConfetti =
        AddSparkles(*panel.card, "LeftConfetti", {-330.0f, 560.0f}, Colors::kGold, 260.0f);
    pool.rightConfetti =
        AddSparkles(*panel.card, "RightConfetti", {330.0f, 560.0f}, Colors::kRewardOrange, 260.0f);
    pool.spinButton = spin;
    pool.spinnerAnimationCurve = engine::Curve{{0.0f, 0.0f, 0.0f, 2.2f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    pool.spinnerRotateDuration = 3.0f;
    pool.claimButton = *panel.claim;
    pool.cancelButton = *panel.cancel;
    pool.stickMen = AddStickMen(*panel.card, kStickMenY);
    controller.spinnerPrizePool = pool;
}

void BuildWorldGame(engine::Transform& screen, GiftBoxUIController& controller) {
    Panel panel = AddPanel(screen, "WorldGame", "FREE POWER-UP", controller);
    auto& pool = panel.root->AddComponent<WorldPrizePool>();
    // Separate from the preview player made below, and a child of the screen like the chest game's
    // holder, so it is switched through controller.worldVideoPlayer.
    engine::UiRect& holder = AddRect(screen, "WorldVideoPlayer", {.size = {1.0f, 1.0f}});
    holder.sceneObject().SetActive(false);
    controller.worldVideoPlayer = holder.sceneObject();

    const glm::vec2 frame{760.0f, 620.0f};
    // The added 30 makes this 790 by 650, which leaves a dark border of 15 units around the video.
    engine::Image& back = AddImage(
        *panel.card, "Preview", {.position = {0.0f, 240.0f}, .size = frame + 30.0f}, Colors::kInk);
    back.raycastTarget = false;
    engine::VideoPlayer& video = AddVideo(back.transform(), "MainVideoPlayer", frame);
    pool.mainVideoPlayer = video;
    pool.mainVideoRenderer = video.sceneObject();
    // Fills the same frame as the video and starts hidden, so that it does not cover the video.
    engine::Image& still = AddImage(back.transform(), "MainImage", {.size = frame}, Colors::kWhite);
    still.raycastTarget = false;
    still.sceneObject().SetActive(false);
    pool.mainImage = still;
    // All captions share one spot on the card and start hidden; showing two at once would print
    // them over each other.
    const auto caption = [&](const std::string& name, const char* text) {
        engine::Text& label =
            AddText(*panel.card, name, {.position = {0.0f, -170.0f}, .size = {900.0f, 120.0f}},
                    text, 76.0f, Colors::kInk);
        label.sceneObject().SetActive(false);
        return engine::Ref<engine::SceneObject>(label.sceneObject());
    };
    // Entry i must name the same power-up as kPowerUpCaptions[i], because the loop below puts both
    // under one index.
    const char* clipNames[] = {"HarvestBoost", "SuperHelper", "Hoverboard", "Bicycle", "Roller"};
    for (int i = 0; i < WorldPrizePool::kPowerUpCount; ++i) {
        pool.prizeImageArray.push_back(caption("PowerUp" + std::to_string(i), kPowerUpCaptions[i]));
        pool.prizeVideoArray.push_back(RewardClips::PowerUp(clipNames[i]));
    }
    // One offer per cap the player can be granted, the picture in the cap's colour.
    for (size_t i = 0; i < kPlayerSkinColors.size(); ++i) {
        const engine::Ref<engine::SceneObject> entry =
            caption("Skin" + std::to_string(i), "NEW LOOK!");
        // Hangs under the caption, so both are shown and hidden together. Its offset of 410 from
        // the caption's -170 puts it at 240, the centre of the preview.
        AddImage(entry->transform(), "Cap", {.position = {0.0f, 410.0f}, .size = {360.0f, 220.0f}},
                 kPlayerSkinColors[i], "circle")
            .raycastTarget = false;
        // Both skin lists grow by one entry per colour, so an index in either is also the index in
        // kPlayerSkinColors.
        pool.skinImageArray.push_back(entry);
        pool.skinSprite.emplace_back("rounded");
    }
    pool.claimButton = *panel.claim;
    pool.cancelButton = *panel.cancel;
    pool.stickMen = AddStickMen(*panel.card, kStickMenY);
    controller.worldPrizePool = pool;
}

}  // namespace

GiftBoxUIController& BuildGiftBoxScreen(engine::Transform& hud) {
    engine::UiRect& screen = AddStretched(hud, "GiftBoxUI");
    auto& controller = screen.sceneObject().AddComponent<GiftBoxUIController>();
    // This order fixes the indices in the controller's button and panel lists; moving a call would
    // renumber the games.
    BuildChestGame(screen.transform(), controller);
    BuildSpinnerGame(screen.transform(), controller);
    BuildWorldGame(screen.transform(), controller);
    // Hides the panels but leaves the screen object that carries the controller as it is. This has
    // to follow the three Build calls, which fill the list.
    for (auto& holder : controller.gameHoldersList) {
        holder->SetActive(false);
    }
    return controller;
}

}  // namespace Main::Scripts::GamePlay::GiftBox::GiftBoxUI
