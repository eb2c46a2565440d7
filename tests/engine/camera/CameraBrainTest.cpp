/*
 * Checks which virtual camera a CameraBrain shows and how it moves the real camera from one to
 * another. The fixture holds a main camera with a brain, a player that can walk and a gameplay
 * camera that follows it; tests add rivals with other priorities and step the world. Within a step
 * the player moves first, then the brain picks a virtual camera and updates the main camera, which
 * is where the tests read the view. A change therefore shows after the next Frames call, not at
 * once.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

using engine::Camera;
using engine::CameraBrain;
using engine::VirtualCamera;
using engine::World;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Above and behind the player: with the player at {3, 0, 5} the camera belongs at {3, 14, -6.5}.
constexpr glm::vec3 kGameplayOffset{0, 14, -11.5f};

// Walks along +X during OnUpdate, before the brain places the camera.
class Walker final : public engine::Component {
public:
    // Units per second along X; zero keeps the player still until a test sets it.
    float speed = 0.0f;

protected:
    void OnUpdate() override {
        transform().Translate({speed * kFrame, 0, 0}, engine::Space::World);
    }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const char* what) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// A main camera with a brain, a player, and the gameplay camera following it from above.
class CameraBrainTest : public ::testing::Test {
protected:
    CameraBrainTest() {
        auto& cameraObject = world.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Camera>();
        brain = &cameraObject.AddComponent<CameraBrain>();
        // One second is 60 frames of kFrame, which is why the blend tests take 30 frames as the
        // middle.
        brain->defaultBlend = 1.0f;
        player = &world.CreateObject("Player");
        player->transform().SetPosition({3, 0, 5});
        walker = &player->AddComponent<Walker>();
        // Priority 10 is the mark the tests work against: 20 takes the view, 5 loses and another
        // 10 ties.
        gameplay = &AddVirtualCamera("Gameplay", 10);
        gameplay->follow = &player->transform();
        gameplay->lookAt = &player->transform();
        gameplay->followOffset = kGameplayOffset;
    }

    // The new camera is enabled from the start, so it competes for the view in the next frame.
    // Without follow or lookAt it stays where it is placed here.
    VirtualCamera& AddVirtualCamera(const char* name, int priority, glm::vec3 position = {0, 0, 0},
                                    float fieldOfView = 60) {
        auto& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        auto& vcam = object.AddComponent<VirtualCamera>();
        vcam.priority = priority;
        vcam.fieldOfView = fieldOfView;
        return vcam;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame);
        }
    }

    [[nodiscard]] glm::vec3 cameraPosition() const { return camera->transform().position(); }

    // Declared before the pointers, which lead to objects and components created in it and are
    // filled in by the constructor.
    World world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    engine::SceneObject* player = nullptr;
    Walker* walker = nullptr;
    VirtualCamera* gameplay = nullptr;
};

TEST_F(CameraBrainTest, TheGameplayCameraLooksDownOnThePlayer) {
    walker->speed = 6.0f;
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), gameplay);
    EXPECT_FALSE(brain->isBlending());  // the first camera is a cut
    // The player walked this frame before the brain ran: the view is already on it.
    const glm::vec3 playerPosition = player->transform().position();
    ExpectNear(cameraPosition(), playerPosition + kGameplayOffset, 1e-4f, "camera");
    // 14 up and 11.5 back gives atan2(14, 11.5), about 50.6 degrees; a positive x angle looks
    // down.
    const float pitch = glm::degrees(std::atan2(14.0f, 11.5f));
    EXPECT_NEAR(camera->transform().eulerAngles().x, pitch, 1e-2f);
    const glm::vec3 onScreen = camera->WorldToViewportPoint(playerPosition);
    EXPECT_NEAR(onScreen.x, 0.5f, 1e-4f);
    EXPECT_NEAR(onScreen.y, 0.5f, 1e-4f);
}

TEST_F(CameraBrainTest, ALookAtOffsetPutsTheTargetLowerOnTheScreen) {
    // The offset moves the aim, not the camera: the point 3 units beyond the player takes the
    // centre of the view and the player drops below it.
    gameplay->lookAtOffset = {0, 0, 3};
    Frames(1);
    const glm::vec3 playerPosition = player->transform().position();
    ExpectNear(cameraPosition(), playerPosition + kGameplayOffset, 1e-4f, "camera");
    const glm::vec3 aimOnScreen = camera->WorldToViewportPoint(playerPosition + glm::vec3(0, 0, 3));
    EXPECT_NEAR(aimOnScreen.y, 0.5f, 1e-4f);
    const glm::vec3 playerOnScreen = camera->WorldToViewportPoint(playerPosition);
    EXPECT_NEAR(playerOnScreen.x, 0.5f, 1e-4f);
    EXPECT_LT(playerOnScreen.y, 0.4f);
}

TEST_F(CameraBrainTest, AHigherPriorityCameraBlendsInAndGivesTheViewBack) {
    Frames(1);
    const glm::vec3 gameplayPosition = cameraPosition();
    const glm::vec3 bankPosition{10, 5, 0};
    VirtualCamera& bank = AddVirtualCamera("Bank", 20, bankPosition, 40);
    // The first frame picks the bank camera but shows the blend at its start, so the view has not
    // moved yet. Blend time counts from the next frame.
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &bank);
    EXPECT_TRUE(brain->isBlending());
    ExpectNear(cameraPosition(), gameplayPosition, 1e-4f, "blend start");

    Frames(30);  // half of the one-second blend; easing in and out passes the middle here
    // Halfway from {3, 14, -6.5} to {10, 5, 0} is {6.5, 9.5, -3.25}. The field of view is mixed as
    // well: (60 + 40) / 2 = 50.
    ExpectNear(cameraPosition(), glm::mix(gameplayPosition, bankPosition, 0.5f), 1e-3f, "middle");
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-3f);

    Frames(30);
    EXPECT_FALSE(brain->isBlending());
    ExpectNear(cameraPosition(), bankPosition, 1e-4f, "bank");
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);

    // Deactivating the object takes its camera out of the choice. The way back is a full blend
    // too: one frame starts it and 60 more finish it.
    bank.sceneObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), gameplay);
    EXPECT_TRUE(brain->isBlending());
    Frames(60);
    EXPECT_FALSE(brain->isBlending());
    ExpectNear(cameraPosition(), gameplayPosition, 1e-4f, "given back");
}

TEST_F(CameraBrainTest, PriorityDecidesAndTheLatestEnabledWinsTies) {
    VirtualCamera& low = AddVirtualCamera("Low", 5);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), gameplay);
    // Ties with the gameplay camera at 10 but was enabled later, so it takes the view.
    VirtualCamera& same = AddVirtualCamera("Same", 10);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &same);
    gameplay->SetEnabled(false);
    gameplay->SetEnabled(true);  // enabled again: now the latest of the two
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), gameplay);
    // With both cameras of priority 10 off, the one at 5 is the highest left.
    gameplay->SetEnabled(false);
    same.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &low);
    low.priority = -1;  // priorities are read every frame
    same.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &same);
}

TEST_F(CameraBrainTest, ABlendTimeOfZeroCuts) {
    brain->defaultBlend = 0.0f;
    // Makes the gameplay camera live first; the very first camera is a cut anyway and would prove
    // nothing about the blend time.
    Frames(1);
    AddVirtualCamera("Bank", 20, {10, 5, 0});
    Frames(1);
    EXPECT_FALSE(brain->isBlending());
    ExpectNear(cameraPosition(), {10, 5, 0}, 1e-5f, "cut");
}

TEST_F(CameraBrainTest, SwitchingDuringABlendStartsFromTheViewOnScreen) {
    Frames(1);
    VirtualCamera& bank = AddVirtualCamera("Bank", 20, {20, 5, 0});
    // 20 of the 60 blend frames, so the view is between the two cameras when the bank is switched
    // off.
    Frames(20);
    std::vector<glm::vec3> path;
    bank.SetEnabled(false);  // back before the blend ended
    for (int i = 0; i < 70; ++i) {
        // Recorded before the step, so path[0] is the view at the switch and the first difference
        // covers the switching frame. 70 rounds outlast the 60-frame blend back.
        path.push_back(cameraPosition());
        Frames(1);
    }
    // No jump: every frame moves a small step from the previous one.
    for (size_t i = 1; i < path.size(); ++i) {
        // The two cameras' views are about 20.3 units apart, so a limit of 1 per frame rules out a
        // snap from one to the other.
        EXPECT_LT(glm::length(path[i] - path[i - 1]), 1.0f) << "frame " << i;
    }
    ExpectNear(cameraPosition(), player->transform().position() + kGameplayOffset, 1e-4f, "end");
}

TEST_F(CameraBrainTest, ABlendFollowsTheCameraItLeavesAsItMoves) {
    Frames(1);
    VirtualCamera& bank = AddVirtualCamera("Bank", 20, {0, 30, 0});
    walker->speed = 60.0f;  // the gameplay camera keeps moving during the blend
    Frames(1);
    Frames(30);
    // Halfway between the moving gameplay view and the bank view.
    const glm::vec3 followed = player->transform().position() + kGameplayOffset;
    ExpectNear(cameraPosition(), glm::mix(followed, glm::vec3(0, 30, 0), 0.5f), 1e-2f, "middle");
    EXPECT_EQ(brain->activeVirtualCamera(), &bank);
}

TEST_F(CameraBrainTest, DampingClosesTheGapOverTheDampingTime) {
    gameplay->positionDamping = 1.0f;
    Frames(1);  // going live snaps to the target
    ExpectNear(cameraPosition(), player->transform().position() + kGameplayOffset, 1e-4f, "snap");
    const glm::vec3 start = cameraPosition();
    player->transform().Translate({10, 0, 0}, engine::Space::World);
    Frames(1);
    EXPECT_LT(cameraPosition().x - start.x, 1.0f);  // lags behind
    Frames(59);
    // After 60 frames 1% of the 10-unit gap is left, 0.1 units. If each frame closes the same
    // share, the first one covers 1 - 0.01^(1/60), about 7.4% or 0.74 units, which fits the limit
    // of 1 above.
    EXPECT_NEAR(cameraPosition().x - start.x, 9.9f, 0.01f);  // 99% after one second
}

TEST_F(CameraBrainTest, NoiseShakesTheViewWithinItsAmplitudeAndRepeatsWithTheSeed) {
    auto shakenPath = [](uint64_t seed) {
        // Seeded before the world and its cameras exist, so what they draw from Random follows
        // from this seed.
        engine::Random::InitState(seed);
        World shaken;
        auto& cameraObject = shaken.CreateObject("Main Camera");
        cameraObject.AddComponent<Camera>();
        cameraObject.AddComponent<CameraBrain>();
        auto& vcamObject = shaken.CreateObject("Shaky");
        vcamObject.transform().SetPosition({0, 10, 0});
        // Neither follow nor lookAt is set, so without noise the view would rest at {0, 10, 0}.
        auto& vcam = vcamObject.AddComponent<VirtualCamera>();
        vcam.noise.amplitudeGain = 2.0f;
        vcam.noise.frequencyGain = 3.0f;
        std::vector<glm::vec3> path;
        for (int i = 0; i < 120; ++i) {
            shaken.Step(kFrame);
            path.push_back(cameraObject.transform().position());
            // The shake moves the view, never the virtual camera's own object.
            EXPECT_EQ(vcamObject.transform().position(), glm::vec3(0, 10, 0));
        }
        return path;
    };
    const std::vector<glm::vec3> a = shakenPath(7);
    const std::vector<glm::vec3> b = shakenPath(7);
    const std::vector<glm::vec3> c = shakenPath(8);
    // Compared without a tolerance: the same seed has to give exactly the same path.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    float largest = 0.0f;
    for (const glm::vec3& p : a) {
        const glm::vec3 shift = p - glm::vec3(0, 10, 0);
        EXPECT_LE(std::abs(shift.x), 0.2f + 1e-5f);  // 0.1 per axis at gain 1, gain 2
        EXPECT_LE(std::abs(shift.y), 0.2f + 1e-5f);
        EXPECT_LE(std::abs(shift.z), 0.2f + 1e-5f);
        largest = std::max(largest, glm::length(shift));
    }
    // The limits above would also hold with no shake at all; this makes sure there is one.
    EXPECT_GT(largest, 0.02f);

    gameplay->noise.amplitudeGain = 0.0f;
    Frames(3);
    ExpectNear(cameraPosition(), player->transform().position() + kGameplayOffset, 1e-5f, "calm");
}

}  // namespace
