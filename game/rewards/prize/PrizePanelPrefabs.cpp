/*
 * Builds the three prize panels in code: the chests, the wheel and the gift. Each builder gets a
 * dimmed panel and a card from AddPanel, puts the game's pool component on the panel object, hangs
 * the widgets on the card and stores references to them in the pool. The figures and the claim and
 * cancel buttons come from helpers that the three share. Parts that a game reveals later are built
 * inactive, and each builder ends by switching its panel off and returning the panel, its pool and
 * its buttons.
 */
#include "game/rewards/prize/PrizePanelPrefabs.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/video/VideoPlayer.h"
#include "game/rewards/VideoPlayerController.h"
#include "game/rewards/prize/ChestPrize.h"
#include "game/rewards/prize/ChestPrizePool.h"
#include "game/rewards/prize/SpinnerPrize.h"
#include "game/rewards/prize/SpinnerPrizePool.h"
#include "game/rewards/prize/WorldPrizePool.h"
#include "game/ui/UiLayout.h"
#include "game/ui/buttons/BetterButton.h"

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {
namespace {

using namespace UiLayout;

// The figures' places and the height of the cap pictures are computed from this size. The other
// offsets are plain numbers and need checking by hand when it changes.
constexpr glm::vec2 kCardSize{1000.0f, 1560.0f};
constexpr glm::vec4 kChestWood{0.62f, 0.38f, 0.18f, 1.0f};
constexpr glm::vec4 kChestBand{0.95f, 0.74f, 0.2f, 1.0f};
constexpr glm::vec4 kGrey{0.2f, 0.22f, 0.26f, 0.6f};
constexpr glm::vec4 kSunRay{1.0f, 0.9f, 0.45f, 0.55f};
constexpr std::array<glm::vec4, 2> kSlotColors{
    {{0.98f, 0.46f, 0.36f, 1.0f}, {0.3f, 0.62f, 0.96f, 1.0f}}};
constexpr std::array<glm::vec4, 2> kNoteColors{
    {{0.24f, 0.72f, 0.33f, 1.0f}, {0.62f, 0.88f, 0.58f, 1.0f}}};
constexpr std::array<glm::vec4, 4> kConfettiColors{{{1.0f, 0.82f, 0.2f, 1.0f},
                                                    {0.98f, 0.46f, 0.36f, 1.0f},
                                                    {0.3f, 0.62f, 0.96f, 1.0f},
                                                    {0.24f, 0.72f, 0.33f, 1.0f}}};
constexpr float kPi = 3.14159265f;
// The pointer stands over the wheel's top.
constexpr float kPointerDegrees = 90.0f;
constexpr int kWheelSlots = 6;
constexpr float kWheelRadius = 380.0f;
// Slot discs are 230 wide, so they reach from 250 - 115 = 135 to 250 + 115 = 365 from the centre,
// which keeps them inside the wheel's radius of 380.
constexpr float kSlotRadius = 250.0f;

// A point at `degrees` (counter-clockwise from the right) and `radius`.
glm::vec2 OnCircle(float degrees, float radius) {
    // The math functions take radians. For example, 90 degrees at radius 250 gives about (0, 250),
    // straight above the centre.
    const float radians = degrees * kPi / 180.0f;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

// A dimmed full-screen panel with a card and a title; hidden until the screen shows it.
engine::Transform& AddPanel(engine::Transform& screen, const char* name, const char* title,
                            engine::SceneObject*& panelObject) {
    engine::UiRect& panel = AddStretched(screen, name);
    panel.sceneObject().AddComponent<engine::Image>().color = Colors::kDim;
    // The panel object goes out through the parameter because the caller needs both levels: the
    // pool component belongs on the panel, the widgets on the returned card.
    panelObject = &panel.sceneObject();
    engine::Image& card = AddImage(panel.transform(), "Card", {.size = kCardSize}, Colors::kCard);
    AddText(card.transform(), "Title",
            {.anchor = {0.5f, 1.0f},
             .pivot = {0.5f, 1.0f},
             .position = {0.0f, -60.0f},
             .size = {900.0f, 130.0f}},
            title, 92.0f, Colors::kInk);
    return card.transform();
}

// A little figure (head over a body) that waits beside the card and slides in.
engine::Transform& AddStickMan(engine::Transform& card, const char* name, float x, float y) {
    engine::UiRect& figure =
        AddRect(card, name, {.anchor = {0.5f, 0.0f}, .position = {x, y}, .size = {120.0f, 240.0f}});
    AddImage(figure.transform(), "Body",
             {.anchor = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f}, .size = {90.0f, 150.0f}}, Colors::kInk)
        .raycastTarget = false;
    AddImage(figure.transform(), "Head",
             {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = {90.0f, 90.0f}},
             {1.0f, 0.8f, 0.64f, 1.0f}, "circle")
        .raycastTarget = false;
    return figure.transform();
}

// The two figures start outside the card's sides and slide to its lower corners.
StickMen AddStickMen(engine::Transform& card) {
    StickMen men;
    // With a card 1000 wide, the figures start 700 from its middle, 200 beyond the edge, and their
    // targets lie at 390, 110 inside it.
    const float outside = 0.5f * kCardSize.x + 200.0f;
    const float inside = 0.5f * kCardSize.x - 110.0f;
    men.leftStickMan = &AddStickMan(card, "LeftStickMan", -outside, 30.0f);
    men.rightStickMan = &AddStickMan(card, "RightStickMan", outside, 30.0f);
    // The targets are empty rectangles that only mark a place. They share the figures' anchor and
    // height of 30, so figure and target differ only sideways.
    men.leftStickManTarget =
        &AddRect(card, "LeftStickManTarget", {.anchor = {0.5f, 0.0f}, .position = {-inside, 30.0f}})
             .transform();
    men.rightStickManTarget =
        &AddRect(card, "RightStickManTarget", {.anchor = {0.5f, 0.0f}, .position = {inside, 30.0f}})
             .transform();
    return men;
}

// The claim button with its video badge, and the decline text under it; both hidden.
template <class Pool>
void AddClaimAndCancel(engine::Transform& card, PrizePanel<Pool>& panel, Pool& pool, float claimY) {
    engine::Button& claim = AddButton(card, "ClaimButton",
                                      {.anchor = {0.5f, 0.0f},
                                       .pivot = {0.5f, 0.5f},
                                       .position = {0.0f, claimY},
                                       .size = {560.0f, 170.0f}},
                                      Colors::kMoneyGreen, "CLAIM", 80.0f);
    engine::Image& badge =
        AddImage(claim.transform(), "VideoBadge",
                 {.anchor = {1.0f, 1.0f}, .position = {-10.0f, -10.0f}, .size = {110.0f, 76.0f}},
                 Colors::kInk);
    badge.raycastTarget = false;
    AddText(badge.transform(), "Text", {.size = {110.0f, 76.0f}}, "AD", 44.0f);
    // The returned panel keeps the button components, while the pool gets the transforms below,
    // which ChestPrizePool passes on to the button animation.
    panel.claimButton = claim.sceneObject().AddComponent<BetterButton>();
    claim.sceneObject().SetActive(false);

    // Placed relative to the claim button so that the two move together. With claimY 380, the
    // claim button ends at 380 - 85 = 295 and this one begins at 230 + 45 = 275, a gap of 20.
    engine::Button& cancel = AddButton(card, "CancelButton",
                                       {.anchor = {0.5f, 0.0f},
                                        .pivot = {0.5f, 0.5f},
                                        .position = {0.0f, claimY - 150.0f},
                                        .size = {420.0f, 90.0f}},
                                       Colors::kClear, "", 0.0f);
    AddText(cancel.transform(), "Caption", {.size = {420.0f, 90.0f}}, "NO, THANKS", 54.0f,
            Colors::kMutedInk);
    panel.cancelButton = cancel;
    cancel.sceneObject().SetActive(false);

    pool.claimButton = claim.transform();
    pool.cancelButton = cancel.transform();
}

// One chest: the picture (the tap target) with a lid band, the amount hidden inside, the
// grey cover of a chest left closed and the burst of an opening one.
ChestPrize& AddChest(engine::Transform& card, int index, ChestPrizePool& pool,
                     VideoPlayer::VideoPlayerController& clips) {
    constexpr glm::vec2 kChestSize{270.0f, 230.0f};
    // Three columns and two rows: index % 3 - 1 gives -1, 0 or 1. Chest 4 lands at x = 0, y = -60
    // and chest 5 at x = 310. The step of 310 leaves 40 between chests that are 270 wide.
    const float x = static_cast<float>(index % 3 - 1) * 310.0f;
    const float y = index < 3 ? 260.0f : -60.0f;
    engine::UiRect& slot =
        AddRect(card, fmt::format("Chest{}", index), {.position = {x, y}, .size = kChestSize});
    auto& chest = slot.sceneObject().AddComponent<ChestPrize>();
    chest.chestPrizePool = pool;

    // At 1.35 times the chest's size, 364.5 by 310.5, the burst shows around the edges of the
    // picture that is added after it.
    engine::Image& blast = AddImage(slot.transform(), "DollarBlast", {.size = kChestSize * 1.35f},
                                    Colors::kGold, "circle");
    blast.raycastTarget = false;
    blast.sceneObject().SetActive(false);
    chest.dollarBlast = blast.sceneObject();

    // The one image in the slot that stays a raycast target. ChestPrize switches that flag to lock
    // and unlock the chest, so another target on top would get in the way of its taps.
    engine::Image& picture = AddImage(slot.transform(), "Chest", {.size = kChestSize}, kChestWood);
    // The clip of this chest plays over its picture.
    clips.videoPlayer.emplace_back(AddStretched(picture.transform(), "Clip")
                                       .sceneObject()
                                       .AddComponent<engine::VideoPlayer>());
    AddImage(picture.transform(), "Lid", {.anchor = {0.5f, 0.62f}, .size = {kChestSize.x, 34.0f}},
             kChestBand, "")
        .raycastTarget = false;
    AddImage(picture.transform(), "Lock", {.anchor = {0.5f, 0.62f}, .size = {56.0f, 70.0f}},
             kChestBand)
        .raycastTarget = false;
    chest.chestGameRenderTexture = picture;

    // A child of the slot and not of the picture: RevealPrize deactivates the picture's object,
    // and the amount would vanish with it.
    engine::Image& holder =
        AddImage(slot.transform(), "PrizeHolder", {.size = kChestSize}, Colors::kMoneyGreen);
    holder.raycastTarget = false;
    // The text is a placeholder until the pool's InitializePrizes sets an amount.
    chest.moneyText = &AddText(holder.transform(), "MoneyText", {.size = kChestSize}, "$0 ", 70.0f);
    holder.sceneObject().SetActive(false);
    chest.prizeHolder = holder.sceneObject();

    engine::Image& grey = AddImage(slot.transform(), "GrayOverlay", {.size = kChestSize}, kGrey);
    grey.raycastTarget = false;
    grey.sceneObject().SetActive(false);
    chest.grayOverlay = grey.sceneObject();
    return chest;
}

// Small pieces in a few colours scattered over a rectangle (a sunflower spiral, so the
// scatter looks loose but is the same every time); hidden until shown.
engine::SceneObject& AddBurst(engine::Transform& parent, const char* name,
                              const Placement& placement, std::span<const glm::vec4> colors,
                              glm::vec2 pieceSize) {
    engine::UiRect& burst = AddRect(parent, name, placement);
    constexpr int kPieces = 18;
    constexpr float kGoldenAngle = 137.5f;
    for (int i = 0; i < kPieces; ++i) {
        // The square root spreads the pieces evenly over the area; a plain fraction would crowd
        // them in the middle. It runs from about 0.17 for piece 0 to about 0.99 for piece 17.
        const float spread = std::sqrt((static_cast<float>(i) + 0.5f) / kPieces);
        // The circle of radius at most 0.5 is stretched by the width and height into an ellipse
        // that fits the rectangle. In a 900 by 700 burst, piece 0 lands at about (75, 0).
        const glm::vec2 at =
            OnCircle(kGoldenAngle * static_cast<float>(i), 0.5f * spread) * placement.size;
        // Colours repeat in turn, so two colours alternate. The span must not be empty, because
        // the index is taken modulo its size.
        engine::Image& piece = AddImage(burst.transform(), fmt::format("Piece{}", i),
                                        {.position = at, .size = pieceSize},
                                        colors[static_cast<size_t>(i) % colors.size()], "");
        piece.raycastTarget = false;
        piece.transform().SetLocalEulerAngles({0.0f, 0.0f, kGoldenAngle * static_cast<float>(i)});
    }
    burst.sceneObject().SetActive(false);
    return burst.sceneObject();
}

// Long thin rays behind the wheel.
engine::Transform& AddSunburst(engine::Transform& parent, glm::vec2 center) {
    engine::UiRect& sunburst =
        AddRect(parent, "Sunburst", {.position = center, .size = {10.0f, 10.0f}});
    constexpr int kRays = 8;
    for (int i = 0; i < kRays; ++i) {
        engine::Image& ray = AddImage(sunburst.transform(), fmt::format("Ray{}", i),
                                      {.size = {960.0f, 70.0f}}, kSunRay, "");
        ray.raycastTarget = false;
        // Each bar runs through the centre and shows on both sides, so half a turn is enough:
        // eight bars in steps of 22.5 degrees look like sixteen rays.
        ray.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f * static_cast<float>(i) / kRays});
    }
    return sunburst.transform();
}

// Slot i sits where a spin that wins it brings it under the pointer.
SpinnerPrize& AddWheelSlot(engine::Transform& wheel, int index, const SpinnerPrizePool& pool) {
    // The slot is placed as far before the pointer as the wheel will turn. For a stop angle of 60
    // it sits at 30 degrees with a tilt of -60; turning the wheel by 60 brings it to 90 degrees
    // and upright. Changes to StopAngle therefore move the slots as well.
    const float degrees = kPointerDegrees - pool.StopAngle(index);
    engine::Image& disc =
        AddImage(wheel, fmt::format("Slot{}", index),
                 {.position = OnCircle(degrees, kSlotRadius), .size = {230.0f, 230.0f}},
                 kSlotColors[static_cast<size_t>(index % 2)], "circle");
    disc.raycastTarget = false;
    // The amount reads upright when its slot is under the pointer.
    disc.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees - kPointerDegrees});
    auto& slot = disc.sceneObject().AddComponent<SpinnerPrize>();
    // The picture slot gets no amount text, so its spinnerPrizeText stays unset.
    if (index != SpinnerPrizePool::kPictureSlot) {
        slot.spinnerPrizeText =
            &AddText(disc.transform(), "PrizeText", {.size = {220.0f, 120.0f}}, "$0 ", 64.0f);
        return slot;
    }
    // The picture slot: a gift or a star, never won.
    engine::Image& gift =
        AddImage(disc.transform(), "Gift", {.size = {120.0f, 120.0f}}, Colors::kGold);
    AddImage(gift.transform(), "Ribbon", {.size = {26.0f, 120.0f}}, Colors::kPetrolRed, "")
        .raycastTarget = false;
    engine::Image& star =
        AddImage(disc.transform(), "Star", {.size = {110.0f, 110.0f}}, Colors::kWhite, "circle");
    // The order fixes the indexes in sprites: 0 is the gift, 1 the star. Both start hidden, and
    // the ribbon hides with the gift as its child.
    for (engine::Image* picture : {&gift, &star}) {
        picture->raycastTarget = false;
        picture->sceneObject().SetActive(false);
        slot.sprites.emplace_back(picture->sceneObject());
    }
    return slot;
}

}  // namespace

PrizePanel<ChestPrizePool> BuildChestGamePanel(engine::Transform& screen) {
    PrizePanel<ChestPrizePool> result;
    engine::SceneObject* panelObject = nullptr;
    engine::Transform& card = AddPanel(screen, "ChestGame", "OPEN 3 CHESTS", panelObject);
    // The pool sits on the panel's own object, so switching the panel on runs OnEnable and draws
    // the amounts.
    auto& pool = panelObject->AddComponent<ChestPrizePool>();
    auto& clips = panelObject->AddComponent<VideoPlayer::VideoPlayerController>();
    pool.videoPlayerController = clips;
    constexpr int kChests = 6;
    // The chests must be added in index order. Each AddChest call also appends a video player to
    // clips, and player i has to belong to the chest at position i, whose position becomes its ID.
    for (int i = 0; i < kChests; ++i) {
        pool.chestPrizes.emplace_back(AddChest(card, i, pool, clips));
    }
    pool.dollarShower =
        AddBurst(card, "DollarShower", {.position = {0.0f, 100.0f}, .size = {900.0f, 700.0f}},
                 kNoteColors, {70.0f, 38.0f});
    // Empty until EndGame writes the total into it.
    pool.claimText =
        &AddText(card, "ClaimText",
                 {.anchor = {0.5f, 0.0f}, .position = {0.0f, 560.0f}, .size = {900.0f, 150.0f}}, "",
                 120.0f, Colors::kMoneyGreen);
    pool.stickMen = AddStickMen(card);
    AddClaimAndCancel(card, result, pool, 380.0f);
    panelObject->SetActive(false);
    result.panel = *panelObject;
    result.pool = pool;
    return result;
}

PrizePanel<SpinnerPrizePool> BuildSpinnerGamePanel(engine::Transform& screen) {
    PrizePanel<SpinnerPrizePool> result;
    engine::SceneObject* panelObject = nullptr;
    engine::Transform& card = AddPanel(screen, "SpinnerGame", "SPIN THE WHEEL", panelObject);
    auto& pool = panelObject->AddComponent<SpinnerPrizePool>();
    constexpr glm::vec2 kWheelCenter{0.0f, 170.0f};
    pool.sunburst = AddSunburst(card, kWheelCenter);

    // The rim is 800 wide against the wheel's 760, which leaves a gold border of 20 all round.
    engine::Image& rim =
        AddImage(card, "WheelRim",
                 {.position = kWheelCenter, .size = glm::vec2(2.0f * kWheelRadius + 40.0f)},
                 Colors::kGold, "circle");
    rim.raycastTarget = false;
    engine::Image& wheel = AddImage(
        card, "MainWheel", {.position = kWheelCenter, .size = glm::vec2(2.0f * kWheelRadius)},
        Colors::kWhite, "circle");
    wheel.raycastTarget = false;
    // The slots below are children of this transform and turn with it, while the rim, the pointer
    // and the spin button hang on the card and stay still.
    pool.mainWheel = wheel.transform();
    for (int i = 0; i < kWheelSlots; ++i) {
        pool.prizeList.emplace_back(AddWheelSlot(wheel.transform(), i, pool));
    }
    // The pointer: a gold diamond over the wheel's top edge.
    engine::Image& pointer = AddImage(
        card, "Pointer",
        {.position = kWheelCenter + glm::vec2(0.0f, kWheelRadius + 10.0f), .size = {90.0f, 90.0f}},
        Colors::kPetrolRed, "");
    pointer.raycastTarget = false;
    // The turn by 45 degrees stands the square on its corner. Its lower tip is then about 64 below
    // its centre, which lies 10 above the wheel's edge, so it reaches some 54 into the wheel.
    pointer.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});

    // With a half width of 110, the button fits into the middle of the wheel, where the slot discs
    // begin 135 from the centre.
    engine::Button& spin =
        AddButton(card, "SpinButton", {.position = kWheelCenter, .size = {220.0f, 220.0f}},
                  Colors::kRewardOrange, "SPIN", 64.0f);
    spin.sceneObject().SetActive(false);
    pool.spinButton = spin;
    pool.spinnerAnimationCurve = engine::Curve::EaseInOut();

    pool.leftConfetti =
        AddBurst(card, "LeftConfetti", {.position = {-300.0f, 520.0f}, .size = {320.0f, 260.0f}},
                 kConfettiColors, {30.0f, 18.0f});
    pool.rightConfetti =
        AddBurst(card, "RightConfetti", {.position = {300.0f, 520.0f}, .size = {320.0f, 260.0f}},
                 kConfettiColors, {30.0f, 18.0f});
    pool.stickMen = AddStickMen(card);
    AddClaimAndCancel(card, result, pool, 330.0f);
    panelObject->SetActive(false);
    result.panel = *panelObject;
    result.pool = pool;
    return result;
}

PrizePanel<WorldPrizePool> BuildWorldGamePanel(engine::Transform& screen,
                                               std::span<const glm::vec4> skinColors) {
    PrizePanel<WorldPrizePool> result;
    engine::SceneObject* panelObject = nullptr;
    engine::Transform& card = AddPanel(screen, "WorldGame", "A GIFT FOR YOU", panelObject);
    auto& pool = panelObject->AddComponent<WorldPrizePool>();
    constexpr glm::vec2 kFrameCenter{0.0f, 180.0f};
    constexpr glm::vec2 kFrameSize{820.0f, 620.0f};
    constexpr float kCaptionY = 560.0f;
    // From a caption's centre up to the frame's centre.
    constexpr float kCapAboveCaption = 0.5f * kCardSize.y + kFrameCenter.y - kCaptionY;

    engine::Image& frame =
        AddImage(card, "MainVideoRenderer", {.position = kFrameCenter, .size = kFrameSize},
                 {0.55f, 0.83f, 0.98f, 1.0f});
    frame.raycastTarget = false;
    pool.mainVideoRenderer = frame.sceneObject();
    auto& clip =
        AddStretched(frame.transform(), "Clip").sceneObject().AddComponent<engine::VideoPlayer>();
    pool.mainVideoPlayer = clip;
    // Same place and size as the video frame, so that either can fill the spot; the still picture
    // starts hidden.
    engine::Image& still =
        AddImage(card, "MainImage", {.position = kFrameCenter, .size = kFrameSize},
                 {0.98f, 0.86f, 0.55f, 1.0f});
    still.raycastTarget = false;
    still.sceneObject().SetActive(false);
    pool.mainImage = still;

    // The captions are all built at one place and hidden. Showing two together would print one
    // over the other.
    const auto caption = [&card](const std::string& name, const std::string& text) {
        engine::Text& label = AddText(
            card, name,
            {.anchor = {0.5f, 0.0f}, .position = {0.0f, kCaptionY}, .size = {900.0f, 130.0f}}, text,
            96.0f, Colors::kInk);
        label.sceneObject().SetActive(false);
        return engine::Ref<engine::SceneObject>(label.sceneObject());
    };
    // The position of a name is its index in prizeImageArray. When kPowerUpCount grows, a name
    // must be added here, because a missing one would leave a null pointer for caption to turn
    // into a string.
    constexpr std::array<const char*, WorldPrizePool::kPowerUpCount> kCaptions{
        "HARVEST BOOST", "SUPER HELPER", "HOVERBOARD", "BICYCLE", "ROLLER SKATES"};
    for (size_t i = 0; i < kCaptions.size(); ++i) {
        pool.prizeImageArray.push_back(caption(fmt::format("Prize{}", i), kCaptions[i]));
    }
    // A skin's entry: its caption and, in the frame, the cap in its colour.
    for (size_t i = 0; i < skinColors.size(); ++i) {
        // Entries follow the order of skinColors, and the label counts from one: index 0 reads
        // "NEW CAP 1". An empty span adds no entries.
        const engine::Ref<engine::SceneObject> entry =
            caption(fmt::format("Skin{}", i), fmt::format("NEW CAP {}", i + 1));
        // The caption is placed from the card's bottom and the frame from its middle, so half the
        // card's height joins the two: 780 + 180 - 560 = 400 above the caption. As a child of the
        // entry, the cap appears and hides with it.
        engine::Image& cap =
            AddImage(entry->transform(), "Cap",
                     {.position = {0.0f, kCapAboveCaption}, .size = {360.0f, 220.0f}},
                     skinColors[i], "circle");
        cap.raycastTarget = false;
        pool.skinImageArray.push_back(entry);
    }
    pool.stickMen = AddStickMen(card);
    AddClaimAndCancel(card, result, pool, 380.0f);
    panelObject->SetActive(false);
    result.panel = *panelObject;
    result.pool = pool;
    return result;
}

// Braced initializers run in the written order, so the panels are added to the screen as chest,
// spinner, world.
PrizePanels BuildPrizePanels(engine::Transform& screen, std::span<const glm::vec4> skinColors) {
    return {.chest = BuildChestGamePanel(screen),
            .spinner = BuildSpinnerGamePanel(screen),
            .world = BuildWorldGamePanel(screen, skinColors)};
}

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
