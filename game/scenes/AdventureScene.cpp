/*
 * Builds the journey screen in code: first the countryside, then the stops, money, plane and
 * character in the world, then the canvas with its labels, progress bar and tap area.
 * AdventureUIManager is created ahead of both halves because AddJourney and AddScreen store what
 * they make in its fields. The builder only sets the starting state; the plane stands at the first
 * flight point, the bar is empty and the tap area is switched off.
 */
#include "game/scenes/AdventureScene.h"

#include <array>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/levels/adventure/AdventureUIManager.h"
#include "game/levels/adventure/UIManager.h"
#include "game/scenes/level/Models.h"
#include "game/ui/UiLayout.h"
#include "game/ui/effects/TapFeedbackPrefab.h"

namespace Main::Scripts {
namespace {

using namespace UiLayout;
using Adventure::UI::AdventureUIManager;

// The stops of the journey, up the screen: this level, the next, the one after.
constexpr std::array<glm::vec3, 3> kStops{
    {{0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 7.0f}}};
// The stops are 6 units apart, so squares of 3.4 leave gaps of 2.6 between them.
constexpr glm::vec2 kStopSize{3.4f, 3.4f};
constexpr glm::vec3 kCameraAt{0.0f, 13.0f, -16.0f};
constexpr glm::vec3 kCameraLooksAt{0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kStopGrass{0.6f, 0.64f, 0.6f, 1.0f};
// The colour the next stop takes on as the bar fills.
constexpr glm::vec4 kReachedGrass{0.58f, 0.83f, 0.36f, 1.0f};
// The plane's flight from this stop over to the next, in world positions.
constexpr std::array<glm::vec3, 5> kFlight{{{1.4f, 1.2f, -5.0f},
                                            {1.4f, 3.2f, -2.0f},
                                            {1.4f, 3.8f, 1.0f},
                                            {1.4f, 3.2f, 4.0f},
                                            {1.4f, 2.2f, 7.0f}}};
constexpr float kPlaneScale = 0.6f;
constexpr int kNotes = 6;

void AddCameras(engine::World& world) {
    engine::SceneObject& main = world.CreateObject("Main Camera");
    main.SetTag(engine::Camera::kMainCameraTag);
    main.transform().SetPosition(kCameraAt);
    main.transform().LookAt(kCameraLooksAt);
    main.AddComponent<engine::Camera>();
    main.AddComponent<engine::CameraBrain>();
}

// Takes the same position and aim as the main camera, so the camera is already in place when this
// view takes over.
engine::VirtualCamera& AddView(engine::World& world) {
    engine::SceneObject& object = world.CreateObject("AdventureCam");
    object.transform().SetPosition(kCameraAt);
    object.transform().LookAt(kCameraLooksAt);
    auto& view = object.AddComponent<engine::VirtualCamera>();
    view.fieldOfView = 50.0f;
    return view;
}

// The three stops; returns the grass of the next one, which colours in.
engine::MeshRenderer* AddStops(engine::World& world) {
    engine::MeshRenderer* next = nullptr;
    for (size_t i = 0; i < kStops.size(); ++i) {
        engine::SceneObject& stop = world.CreateObject("Stop" + std::to_string(i + 1));
        stop.transform().SetPosition(kStops[i]);
        // The stop the player stands on has the reached colour from the start; the other two begin
        // grey.
        const glm::vec4 grass = i == 0 ? kReachedGrass : kStopGrass;
        engine::SceneObject& ground = Models::AddGround(stop, kStopSize, grass);
        if (i == 1) {
            // Only the middle stop's renderer is kept. The search covers the ground object's
            // children, and a null result would go straight into _targetRenderer.
            next = ground.GetComponentInChildren<engine::MeshRenderer>();
        }
    }
    return next;
}

engine::SceneObject& AddMoneys(engine::World& world) {
    engine::SceneObject& moneys = world.CreateObject("Moneys");
    // The pile stands beside the character on the first stop, at {-1.0, 0.0, -5.6}.
    moneys.transform().SetPosition(kStops[0] + glm::vec3(-1.0f, 0.0f, -0.6f));
    for (int i = 0; i < kNotes; ++i) {
        engine::SceneObject& note = Models::AddStackNote(moneys);
        // Each note lies 0.18 above the one before, relative to the pile, so the sixth is at 0.9.
        note.transform().SetLocalPosition({0.0f, 0.18f * static_cast<float>(i), 0.0f});
    }
    return moneys;
}

void AddJourney(engine::World& world, AdventureUIManager& journey) {
    AddCameras(world);
    journey._cam = AddView(world);
    journey._targetRenderer = AddStops(world);
    // The same colour as the first stop's grass, so the two stops match once the change is
    // complete.
    journey._targetMat = kReachedGrass;
    journey._moneys = AddMoneys(world);

    engine::SceneObject& plane = world.CreateObject("AdventurePlane");
    plane.transform().SetPosition(kFlight.front());
    // Aims the plane along the first leg of its flight before it moves.
    plane.transform().LookAt(kFlight[1]);
    plane.transform().SetLocalScale(glm::vec3(kPlaneScale));
    Models::AddPlane(plane);
    journey._plane = plane.transform();
    // Starts at 1 because the plane already stands on point 0. The remaining four are added in
    // flight order, which _path keeps.
    for (size_t i = 1; i < kFlight.size(); ++i) {
        engine::SceneObject& point = world.CreateObject("PathPoint" + std::to_string(i));
        point.transform().SetPosition(kFlight[i]);
        journey._path.emplace_back(point.transform());
    }

    engine::SceneObject& character = world.CreateObject("Stickman");
    character.transform().SetPosition(kStops[0]);
    // Side on; the quarter turn before the jump faces it up the journey.
    character.transform().LookAt(kStops[0] - glm::vec3(1.0f, 0.0f, 0.0f));
    Models::AddCharacter(character);
    journey._stickman = character.transform();
    engine::SceneObject& target = world.CreateObject("JumpTarget");
    // The jump ends at the centre of the next stop, while the plane's path passes beside it at x =
    // 1.4 and goes on to the third.
    target.transform().SetPosition(kStops[1]);
    journey._target = target.transform();
}

// Returns the text rather than the badge, so that the caller can store it and the caption can be
// replaced later; "Level 1" is just the starting text. `x` is measured from the centre of the bar.
engine::Text& AddLevelLabel(engine::Transform& bar, const char* name, float x, glm::vec4 colour) {
    engine::Image& badge =
        AddImage(bar, name,
                 {.anchor = {0.5f, 0.5f}, .position = {x, 0.0f}, .size = {240.0f, 120.0f}}, colour);
    badge.raycastTarget = false;
    return AddText(badge.transform(), "Text", {.size = {240.0f, 120.0f}}, "Level 1", 56.0f);
}

void AddScreen(engine::World& world, AdventureUIManager& journey) {
    engine::SceneObject& root = world.CreateObject("AdventureUI");
    root.AddComponent<engine::UiRect>();
    root.AddComponent<engine::Canvas>();
    engine::UiRect& screen = AddStretched(root.transform(), "InGameUI");
    AddText(screen.transform(), "Title",
            {.anchor = {0.5f, 1.0f},
             .pivot = {0.5f, 1.0f},
             .position = {0.0f, -170.0f},
             .size = {1000.0f, 140.0f}},
            "YOUR JOURNEY", 104.0f, Colors::kInk);
    engine::UiRect& bar = AddRect(screen.transform(), "Levels",
                                  {.anchor = {0.5f, 1.0f},
                                   .pivot = {0.5f, 1.0f},
                                   .position = {0.0f, -380.0f},
                                   .size = {1000.0f, 120.0f}});
    // The bar between this level and the next fills as the journey plays.
    engine::Image& track =
        AddImage(bar.transform(), "Track", {.position = {-180.0f, 0.0f}, .size = {130.0f, 36.0f}},
                 Colors::kBadge);
    // The pictures and badges of the bar are for show and take no taps.
    track.raycastTarget = false;
    engine::Image& fill =
        AddImage(track.transform(), "Fill", {.size = {130.0f, 36.0f}}, Colors::kGold);
    fill.raycastTarget = false;
    // A filled image is cut off by its fill amount instead of being resized, so it can have the
    // full size of the track and still start out empty.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    journey._image = fill;
    // The badges are 240 wide and centred at -360, 0 and 360, which leaves a gap from -240 to -120
    // between the first two. The track, 130 wide at -180, spans it and reaches 5 units under each
    // badge.
    journey._currentLevelText =
        AddLevelLabel(bar.transform(), "CurrentLevel", -360.0f, Colors::kMoneyGreen);
    journey._nextLevelText = AddLevelLabel(bar.transform(), "NextLevel", 0.0f, Colors::kBadge);
    journey._thirdLevelText = AddLevelLabel(bar.transform(), "ThirdLevel", 360.0f, Colors::kBadge);

    root.AddComponent<Adventure::UI::UIManager>();
    engine::UiRect& area = AddStretched(root.transform(), "FullscreenTapToStart");
    // The image is clear but keeps its raycast setting, so the whole screen can catch the tap. The
    // hint inside turns its own off and does not get in the way.
    area.sceneObject().AddComponent<engine::Image>().color = Colors::kClear;
    area.sceneObject().AddComponent<engine::EventTrigger>();
    engine::Image& hint =
        AddImage(area.transform(), "Hint", {.anchor = {0.5f, 0.2f}, .size = {720.0f, 160.0f}},
                 Colors::kBadge);
    hint.raycastTarget = false;
    AddText(hint.transform(), "Text", {.size = {720.0f, 160.0f}}, "TAP TO START", 84.0f);
    // Hides the area together with its hint, so no tap is taken until the area is switched on.
    area.sceneObject().SetActive(false);
    Tavo::Corrin::UI::TapFeedback::AddTapFeedback(root);
}

}  // namespace

void BuildAdventureScene(engine::World& world) {
    engine::SceneObject& land = world.CreateObject("Land");
    Models::AddCountryside(land, {30.0f, 30.0f});
    // Both calls below fill this one component through the reference, so it has to exist first.
    auto& journey = world.CreateObject("AdventureUIManager").AddComponent<AdventureUIManager>();
    AddJourney(world, journey);
    AddScreen(world, journey);
}

}  // namespace Main::Scripts
