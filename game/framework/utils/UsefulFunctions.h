#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/ui/Canvas.h"

namespace Tavo::Corrin {

// Screen and world conversions, point layouts and small text and colour helpers. Functions
// that take a camera use the scene's main camera when given none.
class UsefulFunctions {
public:
    // The scene's main camera, found again whenever the cached one is gone; nullptr if none.
    [[nodiscard]] static engine::Camera* MainCamera();

    // The point is in front of the camera and strictly inside its view.
    [[nodiscard]] static bool IsPositionInsideCamera(glm::vec3 posTarget,
                                                     const engine::Camera* cam = nullptr);
    // The position of t on the canvas, in canvas units from the canvas centre.
    [[nodiscard]] static glm::vec2 WorldToCanvasPosition(const engine::Transform& t,
                                                         const engine::Canvas& c,
                                                         const engine::Camera* cam = nullptr);
    // Where the camera ray through the screen point meets the plane z = 0.
    [[nodiscard]] static glm::vec3 GetWorldPositionFromUI_Perspective(
        glm::vec3 screenPosition, const engine::Camera* worldCamera = nullptr);

    // Where the camera ray through the pointer (the main camera's unless one is given) first
    // meets a collider; nothing when it meets none or there is no camera.
    [[nodiscard]] static std::optional<glm::vec3> PointUnderPointer(
        const engine::Camera* cam = nullptr);
    // The same, the zero vector standing for nothing.
    [[nodiscard]] static glm::vec3 GetMouseWorldPosition3D(const engine::Camera* cam = nullptr);
    // The unit direction from fromPosition to the point under the pointer (as
    // GetMouseWorldPosition3D finds it); the zero vector when the pointer is on no collider or
    // on fromPosition itself.
    [[nodiscard]] static glm::vec3 GetDirToMouseWorld(glm::vec3 fromPosition,
                                                      const engine::Camera* cam = nullptr);

    // value moved from the range [fromMin, fromMax] to [toMin, toMax], linearly.
    [[nodiscard]] static float Map(float value, float fromMin, float fromMax, float toMin,
                                   float toMax);
    // Strictly between 0 and 1.
    [[nodiscard]] static bool Is01(float value);
    // From red at 0 through yellow at 0.5 to green at 1.
    [[nodiscard]] static glm::vec4 GetRedGreenColor(float value);
    // value x 100 rounded, with "%" when includeSign: 0.25 -> "25%".
    [[nodiscard]] static std::string GetPercentString(float value, bool includeSign = true);
    // 0 -> "January" ... 11 -> "December"; any other index "January".
    [[nodiscard]] static std::string GetMonthName(int month);
    [[nodiscard]] static std::string GetMonthNameShort(int month);
    // (cos, sin, 0) of the angle in degrees.
    [[nodiscard]] static glm::vec3 GetVectorFromAngle(float angle);

    // positionCount points at `distance` around position in the XY plane, the first straight
    // up, the next turned by 360 / positionCount whole degrees each.
    [[nodiscard]] static std::vector<glm::vec3> GetPositionListAround(glm::vec3 position,
                                                                      float distance,
                                                                      int positionCount);
    // The same, starting from `direction` instead of straight up.
    [[nodiscard]] static std::vector<glm::vec3> GetPositionListAround(glm::vec3 position,
                                                                      glm::vec3 direction,
                                                                      float distance,
                                                                      int positionCount);
    // Rings one after the other: ring k at (k + 1) x ringDistance with ringPositionCount[k]
    // points.
    [[nodiscard]] static std::vector<glm::vec3> GetPositionListAround(
        glm::vec3 position, float ringDistance, const std::vector<int>& ringPositionCount);
    // Ring k at ringDistance[k] with ringPositionCount[k] points.
    [[nodiscard]] static std::vector<glm::vec3> GetPositionListAround(
        glm::vec3 position, const std::vector<float>& ringDistance,
        const std::vector<int>& ringPositionCount);
    // position + k x step along the direction, for k = 0 .. count - 1.
    [[nodiscard]] static std::vector<glm::vec3> GetPositionListAlongDirection(glm::vec3 position,
                                                                              glm::vec3 direction,
                                                                              float step,
                                                                              int count);
    // count points ending at `end`: from start itself when includeStart, else from one step
    // past it.
    [[nodiscard]] static std::vector<glm::vec3> GetPositionListAlongAxis(glm::vec3 start,
                                                                         glm::vec3 end, int count,
                                                                         bool includeStart);

    // The launch velocity that reaches target after rising `height` above start (raised to
    // the target's height when lower); gravity pulls along -y.
    [[nodiscard]] static glm::vec3 ObliqueLaunch(glm::vec3 start, glm::vec3 target, float height,
                                                 float gravity = -9.81f);
    // Puts the flight that ObliqueLaunch starts on the line: resolution + 1 points from start
    // to target, evenly spaced in time (resolution 0: start alone). A target out of reach
    // leaves every point at start.
    static void DrawObliquePath(engine::LineRenderer& lineRenderer, glm::vec3 start,
                                glm::vec3 target, float height, int resolution,
                                float gravity = -9.81f);

private:
    static inline engine::Ref<engine::Camera> mainCamera;
};

}  // namespace Tavo::Corrin
