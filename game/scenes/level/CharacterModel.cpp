// The character models of Models.h: the figure with its moving rig, its vehicles, the
// magnet and the parachute.
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "game/scenes/level/CharacterPose.h"
#include "game/scenes/level/ModelParts.h"
#include "game/scenes/level/Models.h"

namespace Main::Scripts::Models {
namespace {

using engine::AnimatorParameterType;
using engine::Primitive;
using engine::SceneObject;
using Parts::Box;
using Parts::Child;
using Parts::Mesh;
using Parts::Shade;

// Height of the hips above the figure's origin, and also the length of a leg: the shoe is centred
// 0.7 below the hip and is 0.1 high, so its sole lies at -0.75, level with the origin. Change the
// leg's measures and this value together; the rollers and the pose use it too.
constexpr float kHipHeight = 0.75f;
constexpr glm::vec4 kDark{0.12f, 0.12f, 0.16f, 1.0f};
constexpr glm::vec4 kMetal{0.82f, 0.84f, 0.88f, 1.0f};
constexpr glm::vec4 kTyre{0.18f, 0.18f, 0.2f, 1.0f};
constexpr glm::vec4 kWheel{1.0f, 0.82f, 0.25f, 1.0f};

constexpr const char* kTriggers[] = {"idle", "hoverboard", "roller", "bicycle", "Parachute",
                                     "Fall", "Run",        "Jump",   "Drive"};

// A thin box from a to b.
void Line(SceneObject& object, glm::vec3 a, glm::vec3 b, float thickness, glm::vec4 color) {
    // The two ends must differ, because the direction is divided by this length. The box is made
    // with its long side along y and then turned toward b.
    const glm::vec3 along = b - a;
    const float length = glm::length(along);
    auto& line = Box(object, (a + b) * 0.5f, {thickness, length, thickness}, color);
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const glm::vec3 direction = along / length;
    const glm::vec3 axis = glm::cross(up, direction);
    // For a vertical line the cross product is almost zero and cannot be normalised. The box
    // already stands upright then, and looks the same either way up, so it stays unrotated.
    if (glm::length(axis) > 1e-5f) {
        // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp.
        // The bicycle's tube from (0, 0.38, -0.6) to (0, 0.42, 0) has a y direction of about
        // 0.067, so its box turns about 86 degrees around x.
        line.meshRotation = glm::angleAxis(
            std::acos(glm::clamp(glm::dot(up, direction), -1.0f, 1.0f)), glm::normalize(axis));
    }
}

void AddParameters(engine::Animator& animator) {
    animator.AddParameter("Speed", AnimatorParameterType::Float);
    animator.AddParameter("MagnetExist", AnimatorParameterType::Bool);
    for (const char* trigger : kTriggers) {
        animator.AddParameter(trigger, AnimatorParameterType::Trigger);
    }
}

// The object's origin is the centre of the skull. Eyes, nose and cap peak are on +z, which makes
// that the figure's front; the hair is a wider, flatter sphere moved up and back to leave the face
// free.
SceneObject& Head(SceneObject& torso, const CharacterLook& look, CharacterParts& parts) {
    SceneObject& head = Child(torso, "Head", {0, 0.86f, 0});
    Mesh(head, Primitive::Sphere, {0, 0, 0}, glm::vec3(0.44f), look.skin);
    Mesh(head, Primitive::Sphere, {0, 0.09f, -0.03f}, {0.47f, 0.32f, 0.47f}, look.hair);
    for (const float x : {-0.09f, 0.09f}) {
        Mesh(head, Primitive::Sphere, {x, 0.02f, 0.2f}, {0.07f, 0.08f, 0.05f}, kDark);
    }
    Mesh(head, Primitive::Sphere, {0, -0.04f, 0.22f}, glm::vec3(0.07f), Shade(look.skin, -0.08f));
    if (look.cap) {
        // The cap's crown joins the shirt meshes, so whatever is done to that list reaches it as
        // well. The peak only takes a shade of the shirt's colour and is not in the list.
        parts.shirt.push_back(&Mesh(head, Primitive::Cylinder, {0, 0.19f, -0.01f},
                                    {0.48f, 0.17f, 0.48f}, look.shirt));
        Box(head, {0, 0.12f, 0.25f}, {0.3f, 0.03f, 0.2f}, Shade(look.shirt, -0.2f));
    }
    return head;
}

// Side is -1 for left and 1 for right and mirrors the x offset. The origin is at the shoulder with
// sleeve and hand below it, so turning the object swings the whole arm.
SceneObject& Arm(SceneObject& torso, const char* name, float side, const CharacterLook& look,
                 CharacterParts& parts) {
    SceneObject& arm = Child(torso, name, {0.31f * side, 0.56f, 0});
    parts.shirt.push_back(
        &Mesh(arm, Primitive::Capsule, {0, -0.2f, 0}, {0.14f, 0.2f, 0.14f}, look.shirt));
    Mesh(arm, Primitive::Sphere, {0, -0.44f, 0}, glm::vec3(0.15f), look.skin);
    return arm;
}

// The origin is at the hip joint, so a rotation swings trousers and shoe together.
SceneObject& Leg(SceneObject& hips, const char* name, float side, const CharacterLook& look) {
    SceneObject& leg = Child(hips, name, {0.12f * side, 0, 0});
    Mesh(leg, Primitive::Capsule, {0, -0.33f, 0}, {0.17f, 0.3f, 0.17f}, look.trousers);
    Box(leg, {0, -0.7f, 0.04f}, {0.17f, 0.1f, 0.28f}, look.shoes);
    return leg;
}

SceneObject& Roller(SceneObject& leg) {
    // Moves down by the full leg length to the sole, and 0.04 forward to sit under the centre of
    // the shoe.
    SceneObject& roller = Child(leg, "Roller", {0, -kHipHeight, 0.04f});
    Box(roller, {0, -0.025f, 0}, {0.19f, 0.05f, 0.32f}, {0.95f, 0.35f, 0.6f, 1.0f});
    for (const float z : {-0.1f, 0.1f}) {
        // A cylinder's axis is y; the 90 degrees about z lay it along x, like an axle across the
        // foot.
        Mesh(roller, Primitive::Cylinder, {0, -0.09f, z}, {0.09f, 0.14f, 0.09f}, kWheel,
             {0, 0, 90});
    }
    // Built hidden, like the bicycle, hoverboard and magnet; the caller switches it on through the
    // returned parts.
    roller.SetActive(false);
    return roller;
}

SceneObject& Bicycle(SceneObject& figure) {
    // The game puts it under the lifted figure, back on the ground.
    SceneObject& bicycle = Child(figure, "Bicycle", {0, -0.7f, 0.12f});
    const glm::vec4 frame{0.95f, 0.3f, 0.25f, 1.0f};
    for (const float z : {-0.6f, 0.6f}) {
        Mesh(bicycle, Primitive::Cylinder, {0, 0.38f, z}, {0.76f, 0.07f, 0.76f}, kTyre, {0, 0, 90});
        // The metal disc is smaller than the tyre but slightly thicker, 0.08 against 0.07, so it
        // shows on both sides instead of vanishing inside it.
        Mesh(bicycle, Primitive::Cylinder, {0, 0.38f, z}, {0.5f, 0.08f, 0.5f}, kMetal, {0, 0, 90});
    }
    // The tubes meet because they repeat the same end points. (0, 0.42, 0) is used by three of
    // them, so move a joint in every tube that touches it.
    Line(bicycle, {0, 0.38f, -0.6f}, {0, 0.42f, 0.0f}, 0.07f, frame);
    Line(bicycle, {0, 0.42f, 0.0f}, {0, 0.95f, -0.18f}, 0.07f, frame);
    Line(bicycle, {0, 0.95f, -0.18f}, {0, 1.05f, 0.45f}, 0.07f, frame);
    Line(bicycle, {0, 0.42f, 0.0f}, {0, 1.05f, 0.45f}, 0.07f, frame);
    Line(bicycle, {0, 0.38f, 0.6f}, {0, 1.3f, 0.48f}, 0.07f, frame);
    Box(bicycle, {0, 1.3f, 0.48f}, {0.62f, 0.05f, 0.05f}, kDark);
    Box(bicycle, {0, 0.99f, -0.2f}, {0.2f, 0.06f, 0.3f}, kDark);
    bicycle.SetActive(false);
    return bicycle;
}

SceneObject& Hoverboard(SceneObject& figure) {
    SceneObject& board = Child(figure, "Hoverboard", {0, -0.06f, 0});
    // Turned 90 degrees about x, the capsule lies along z, and its z size of 0.08 becomes the
    // board's thickness.
    Mesh(board, Primitive::Capsule, {0, 0, 0}, {0.55f, 0.62f, 0.08f}, {0.55f, 0.3f, 0.95f, 1.0f},
         {90, 0, 0});
    // The inlay has a smaller outline but is a little thicker and 0.01 higher, so it shows above
    // the board's top.
    Mesh(board, Primitive::Capsule, {0, 0.01f, 0}, {0.4f, 0.5f, 0.085f}, {0.3f, 0.9f, 0.95f, 1.0f},
         {90, 0, 0});
    Mesh(board, Primitive::Sphere, {0, -0.08f, 0}, {0.45f, 0.06f, 1.0f}, {0.6f, 1.0f, 1.0f, 1.0f});
    board.SetActive(false);
    return board;
}

SceneObject& Magnet(SceneObject& arm) {
    // Hangs just below the hand, whose centre is at -0.44, and swings with the arm because it is
    // its child.
    SceneObject& magnet = Child(arm, "Magnet", {0, -0.48f, 0});
    const glm::vec4 red{0.9f, 0.18f, 0.2f, 1.0f};
    Box(magnet, {0, -0.05f, 0}, {0.34f, 0.1f, 0.12f}, red);
    for (const float x : {-0.12f, 0.12f}) {
        Box(magnet, {x, -0.2f, 0}, {0.1f, 0.22f, 0.12f}, red);
        Box(magnet, {x, -0.35f, 0}, {0.1f, 0.09f, 0.12f}, kMetal);
    }
    magnet.SetActive(false);
    return magnet;
}

}  // namespace

// Builds Model, then Figure, Hips and Torso nested inside it. Head and arms hang on the torso and
// the legs on the hips, so bending the torso leaves the legs where they are. The animator sits on
// Model and the pose component on Figure.
CharacterParts AddCharacter(SceneObject& parent, const CharacterLook& look) {
    CharacterParts parts;
    SceneObject& model = Child(parent, "Model");
    SceneObject& figure = Child(model, "Figure");
    parts.model = &model;
    parts.figure = &figure;
    parts.animator = &model.AddComponent<engine::Animator>();
    AddParameters(*parts.animator);

    SceneObject& hips = Child(figure, "Hips", {0, kHipHeight, 0});
    SceneObject& torso = Child(hips, "Torso");
    parts.shirt.push_back(
        &Mesh(torso, Primitive::Capsule, {0, 0.34f, 0}, {0.5f, 0.3f, 0.34f}, look.shirt));
    // back() is the body capsule only while nothing else has been pushed, so this must stay ahead
    // of Head and Arm, which add to the same list.
    parts.shirt.back()->castsBlobShadow = true;
    Box(torso, {0, 0.04f, 0}, {0.42f, 0.16f, 0.28f}, look.trousers);
    parts.head = &Head(torso, look, parts);
    SceneObject& leftArm = Arm(torso, "LeftArm", -1.0f, look, parts);
    SceneObject& rightArm = Arm(torso, "RightArm", 1.0f, look, parts);
    SceneObject& leftLeg = Leg(hips, "LeftLeg", -1.0f, look);
    SceneObject& rightLeg = Leg(hips, "RightLeg", 1.0f, look);

    // Left comes first, then right.
    parts.rollers = {&Roller(leftLeg), &Roller(rightLeg)};
    parts.bicycle = &Bicycle(figure);
    parts.hoverboard = &Hoverboard(figure);
    parts.magnet = &Magnet(rightArm);
    // A child of Model, not of Figure, so moving the figure within the model, as when it is lifted
    // onto a vehicle, does not carry this point along. Negative z puts it behind the back.
    parts.stackPoint = &Child(model, "StackPoint", {0, 0.82f, -0.3f});

    auto& pose = figure.AddComponent<CharacterPose>();
    pose.hipHeight = kHipHeight;
    // The order is hips, torso, left arm, right arm, left leg, right leg. The entries share one
    // type, so a swapped pair would still compile and move the wrong limb.
    pose.rig = {&hips.transform(),     &torso.transform(),   &leftArm.transform(),
                &rightArm.transform(), &leftLeg.transform(), &rightLeg.transform()};
    return parts;
}

// Unlike the vehicles and the magnet, the parachute is returned still active, so a caller that
// wants it hidden has to switch it off.
SceneObject& AddParachute(SceneObject& parent) {
    SceneObject& parachute = Child(parent, "Parachute");
    const glm::vec4 red{0.95f, 0.3f, 0.28f, 1.0f};
    Mesh(parachute, Primitive::Sphere, {0, 3.2f, 0}, {2.4f, 1.0f, 2.4f}, red);
    Mesh(parachute, Primitive::Sphere, {0, 3.12f, 0}, {2.46f, 0.36f, 2.46f}, Shade(red, 0.85f));
    Mesh(parachute, Primitive::Sphere, {0, 3.55f, 0}, {1.1f, 0.45f, 1.1f}, Shade(red, 0.85f));
    for (const glm::vec2 corner :
         {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
        // Each cord runs from the canopy in toward the body: corner (1, -1) gives a line from
        // (0.95, 3.0, -0.95) to (0.25, 1.45, -0.05).
        Line(parachute, {corner.x * 0.95f, 3.0f, corner.y * 0.95f},
             {corner.x * 0.25f, 1.45f, corner.y * 0.05f}, 0.025f, {0.95f, 0.95f, 0.95f, 1.0f});
    }
    return parachute;
}

}  // namespace Main::Scripts::Models
