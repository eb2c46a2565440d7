/*
 * Works out camera and pointer positions, colours, texts, point layouts and ballistic flights.
 * Functions that take a camera fall back on a shared main camera looked up on first need, and give
 * a neutral result when there is none. The pointer functions build on one raycast into colliders,
 * the ring layouts on one circle function, and the launch velocity and drawn path on one flight
 * calculation, so those two agree for the same arguments.
 */
#include "game/framework/utils/UsefulFunctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiRect.h"

namespace Tavo::Corrin {
namespace {

constexpr std::array<const char*, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

const engine::Camera* OrMain(const engine::Camera* cam) {
    return cam ? cam : UsefulFunctions::MainCamera();
}

// Where the camera's ray through the pointer first meets a collider.
std::optional<glm::vec3> HitUnderPointer(const engine::Camera* cam) {
    if (!cam) {
        return std::nullopt;
    }
    const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    const auto& physics = cam->sceneObject().world().System<engine::PhysicsWorld>();
    if (!physics.Raycast(ray, hit)) {
        return std::nullopt;
    }
    return hit.point;
}

glm::vec3 RotatedAboutZ(glm::vec3 v, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)) * v;
}

// A ballistic flight from start through an apex `height` above it (at least the target's
// height) down to target, under gravity along y.
struct Flight {
    glm::vec3 velocity{0.0f};
    float time = 0.0f;  // 0 when the target cannot be reached
};

// Time is the climb to the apex plus the drop from it. From the origin to (10, 0, 0) with height 5
// and gravity -10, each part takes 1 second, so the velocity is 10 / 2 = 5 across and sqrt(2 * 10
// * 5) = 10 up.
Flight FlightTo(glm::vec3 start, glm::vec3 target, float height, float gravity) {
    const float rise = target.y - start.y;
    // Raised to at least the rise and 0, since a lower apex would put a negative number under a
    // root.
    const float apex = std::max({height, rise, 0.0f});
    const float time =
        std::sqrt(-2.0f * apex / gravity) + std::sqrt(2.0f * (rise - apex) / gravity);
    // The negated test also catches not-a-number, which a positive gravity gives for an apex above
    // 0.
    if (!(time > 0.0f)) {
        return {};
    }
    const glm::vec3 across{target.x - start.x, 0.0f, target.z - start.z};
    return {across / time + glm::vec3(0.0f, std::sqrt(-2.0f * gravity * apex), 0.0f), time};
}

}  // namespace

engine::Camera* UsefulFunctions::MainCamera() {
    // The lookup is repeated only while the kept handle tests false, so a change of main camera
    // goes unseen while the old one is held.
    if (!mainCamera) {
        mainCamera = engine::Camera::main();
    }
    return mainCamera.get();
}

bool UsefulFunctions::IsPositionInsideCamera(glm::vec3 posTarget, const engine::Camera* cam) {
    cam = OrMain(cam);
    if (!cam) {
        return false;
    }
    const glm::vec3 p = cam->WorldToViewportPoint(posTarget);
    // The edges count as outside, and z must be above 0 because a point behind the camera can
    // still project between 0 and 1.
    return p.x > 0.0f && p.x < 1.0f && p.y > 0.0f && p.y < 1.0f && p.z > 0.0f;
}

glm::vec2 UsefulFunctions::WorldToCanvasPosition(const engine::Transform& t,
                                                 const engine::Canvas& c,
                                                 const engine::Camera* cam) {
    cam = OrMain(cam);
    const engine::UiRect* rect = c.rect();
    if (!cam || !rect) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 canvasSize = rect->rect().size;
    const glm::vec3 viewport = cam->WorldToViewportPoint(t.position());
    // Moves the origin from the viewport's corner to the canvas centre: viewport (0.75, 0.5) on a
    // 1920 by 1080 canvas gives (480, 0).
    return glm::vec2(viewport) * canvasSize - canvasSize * 0.5f;
}

glm::vec3 UsefulFunctions::GetWorldPositionFromUI_Perspective(glm::vec3 screenPosition,
                                                              const engine::Camera* worldCamera) {
    worldCamera = OrMain(worldCamera);
    if (!worldCamera) {
        return glm::vec3(0.0f);
    }
    const engine::Ray ray = worldCamera->ScreenPointToRay(glm::vec2(screenPosition));
    // A ray along the plane meets it nowhere: its origin is the nearest answer.
    if (ray.direction.z == 0.0f) {
        return ray.origin;
    }
    // Scales the ray to where z reaches 0: an origin z of -10 and a direction z of 0.5 give a
    // factor of 20.
    return ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
}

std::optional<glm::vec3> UsefulFunctions::PointUnderPointer(const engine::Camera* cam) {
    return HitUnderPointer(OrMain(cam));
}

glm::vec3 UsefulFunctions::GetMouseWorldPosition3D(const engine::Camera* cam) {
    // A miss gives the world origin, which a caller cannot tell from a hit there;
    // PointUnderPointer keeps the two apart.
    return PointUnderPointer(cam).value_or(glm::vec3(0.0f));
}

glm::vec3 UsefulFunctions::GetDirToMouseWorld(glm::vec3 fromPosition, const engine::Camera* cam) {
    const std::optional<glm::vec3> pointer = PointUnderPointer(cam);
    if (!pointer || *pointer == fromPosition) {
        return glm::vec3(0.0f);
    }
    return glm::normalize(*pointer - fromPosition);
}

float UsefulFunctions::Map(float value, float fromMin, float fromMax, float toMin, float toMax) {
    // Nothing is clamped: from 0..10 to 0..100, 5 gives 50 and 15 gives 150. fromMin and fromMax
    // must differ, as their difference is the divisor.
    return toMin + (value - fromMin) / (fromMax - fromMin) * (toMax - toMin);
}

bool UsefulFunctions::Is01(float value) {
    return value > 0.0f && value < 1.0f;
}

glm::vec4 UsefulFunctions::GetRedGreenColor(float value) {
    // Green rises to full at 0.5, then red falls: 0.25 gives (1, 0.5, 0), 0.5 gives yellow and
    // 0.75 gives (0.5, 1, 0).
    if (value <= 0.5f) {
        return {1.0f, 2.0f * value, 0.0f, 1.0f};
    }
    return {1.0f - 2.0f * (value - 0.5f), 1.0f, 0.0f, 1.0f};
}

std::string UsefulFunctions::GetPercentString(float value, bool includeSign) {
    return fmt::format("{}{}", std::lround(value * 100.0f), includeSign ? "%" : "");
}

std::string UsefulFunctions::GetMonthName(int month) {
    return month >= 1 && month <= 11 ? kMonths[static_cast<size_t>(month)] : kMonths[0];
}

std::string UsefulFunctions::GetMonthNameShort(int month) {
    return GetMonthName(month).substr(0, 3);
}

glm::vec3 UsefulFunctions::GetVectorFromAngle(float angle) {
    const float radians = glm::radians(angle);
    return {std::cos(radians), std::sin(radians), 0.0f};
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAround(glm::vec3 position, float distance,
                                                              int positionCount) {
    return GetPositionListAround(position, glm::vec3(0, 1, 0), distance, positionCount);
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAround(glm::vec3 position,
                                                              glm::vec3 direction, float distance,
                                                              int positionCount) {
    std::vector<glm::vec3> positions;
    // A count of 0 or less skips the loop, so the division by it is never reached.
    for (int k = 0; k < positionCount; ++k) {
        // The step is in whole degrees: 4 positions stand at 0, 90, 180 and 270.
        const auto angle = static_cast<float>(k * (360 / positionCount));
        // The direction is not normalised, so its length multiplies the distance.
        positions.push_back(position + RotatedAboutZ(direction, angle) * distance);
    }
    return positions;
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAround(
    glm::vec3 position, float ringDistance, const std::vector<int>& ringPositionCount) {
    std::vector<glm::vec3> positions;
    for (size_t k = 0; k < ringPositionCount.size(); ++k) {
        // k + 1 keeps the first ring off the centre: a ringDistance of 2 with counts 6 and 12 puts
        // 6 points at radius 2 and 12 at radius 4.
        const auto ring = GetPositionListAround(position, static_cast<float>(k + 1) * ringDistance,
                                                ringPositionCount[k]);
        positions.insert(positions.end(), ring.begin(), ring.end());
    }
    return positions;
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAround(
    glm::vec3 position, const std::vector<float>& ringDistance,
    const std::vector<int>& ringPositionCount) {
    std::vector<glm::vec3> positions;
    for (size_t k = 0; k < std::min(ringDistance.size(), ringPositionCount.size()); ++k) {
        const auto ring = GetPositionListAround(position, ringDistance[k], ringPositionCount[k]);
        positions.insert(positions.end(), ring.begin(), ring.end());
    }
    return positions;
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAlongDirection(glm::vec3 position,
                                                                      glm::vec3 direction,
                                                                      float step, int count) {
    // A zero direction stays zero, which puts all the points on position.
    const glm::vec3 unit = glm::length(direction) > 0.0f ? glm::normalize(direction) : direction;
    std::vector<glm::vec3> positions;
    for (int k = 0; k < count; ++k) {
        positions.push_back(position + unit * (static_cast<float>(k) * step));
    }
    return positions;
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAlongAxis(glm::vec3 start, glm::vec3 end,
                                                                 int count, bool includeStart) {
    std::vector<glm::vec3> positions;
    if (count <= 0) {
        return positions;
    }
    // One point from start itself can only be start.
    if (includeStart && count == 1) {
        return {start};
    }
    const glm::vec3 axis = end - start;
    // Both ways the last point is end: from 0 to 10, 3 points with the start are 0, 5 and 10, and
    // 2 without it are 5 and 10.
    const float steps = static_cast<float>(includeStart ? count - 1 : count);
    const float first = includeStart ? 0.0f : 1.0f;
    for (int k = 0; k < count; ++k) {
        positions.push_back(start + axis * ((first + static_cast<float>(k)) / steps));
    }
    return positions;
}

glm::vec3 UsefulFunctions::ObliqueLaunch(glm::vec3 start, glm::vec3 target, float height,
                                         float gravity) {
    return FlightTo(start, target, height, gravity).velocity;
}

void UsefulFunctions::DrawObliquePath(engine::LineRenderer& lineRenderer, glm::vec3 start,
                                      glm::vec3 target, float height, int resolution,
                                      float gravity) {
    const Flight flight = FlightTo(start, target, height, gravity);
    // resolution counts segments, so one more point is needed; a negative one leaves the line
    // empty.
    lineRenderer.SetPositionCount(std::max(0, resolution + 1));
    for (int k = 0; k <= resolution; ++k) {
        const float t = resolution > 0
                            ? flight.time * static_cast<float>(k) / static_cast<float>(resolution)
                            : 0.0f;
        // At the full flight time the climb and this fall add up to the target's height; without a
        // flight t stays 0 and all points lie on start.
        const glm::vec3 fall{0.0f, 0.5f * gravity * t * t, 0.0f};
        lineRenderer.SetPosition(k, start + flight.velocity * t + fall);
    }
}

}  // namespace Tavo::Corrin
