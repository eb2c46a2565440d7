/*
 * Computes a 64 by 64 picture in code, pixel by pixel, and hands it to SDL as the window's icon.
 * SetWindowIcon walks a temporary surface and takes each colour from PixelAt, which tests shapes
 * built on InRoundedBox from the outermost inwards.
 */
#include "engine/platform/sdl/WindowIcon.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr int kSize = 64;

struct Rgba {
    uint8_t r, g, b, a;
};

// Inside a rectangle with rounded corners of radius r, centred in the icon.
bool InRoundedBox(float x, float y, float halfWidth, float halfHeight, float r) {
    // Both are measured from the centre of the corner's arc. With half size 31 and r 12 that
    // centre is at 19, so (28, 28) gives 9 and 9: 162 exceeds 144, outside.
    const float dx = std::fabs(x) - (halfWidth - r);
    const float dy = std::fabs(y) - (halfHeight - r);
    if (dx <= 0.0f || dy <= 0.0f) {
        return std::fabs(x) <= halfWidth && std::fabs(y) <= halfHeight;
    }
    return dx * dx + dy * dy <= r * r;
}

Rgba PixelAt(int px, int py) {
    // Pixel centres, from the middle of the icon.
    const float x = static_cast<float>(px) + 0.5f - kSize / 2.0f;
    const float y = static_cast<float>(py) + 0.5f - kSize / 2.0f;
    const float fromCentre = std::sqrt(x * x + y * y);
    if (!InRoundedBox(x, y, 31.0f, 31.0f, 12.0f)) {
        return {0, 0, 0, 0};
    }
    if (InRoundedBox(x, y, 26.0f, 15.0f, 3.0f)) {
        if (fromCentre <= 8.0f) {
            return fromCentre <= 5.5f ? Rgba{250, 214, 64, 255} : Rgba{38, 120, 52, 255};
        }
        const bool border = !InRoundedBox(x, y, 23.0f, 12.0f, 2.0f);
        return border ? Rgba{38, 120, 52, 255} : Rgba{110, 196, 96, 255};
    }
    return {153, 209, 245, 255};
}

}  // namespace

void SetWindowIcon(SDL_Window* window) {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) {
        return;
    }
    auto* rows = static_cast<uint8_t*>(icon->pixels);
    for (int y = 0; y < kSize; ++y) {
        // Rows advance by pitch, in bytes, because SDL may pad them beyond kSize pixels.
        auto* row = reinterpret_cast<Rgba*>(rows + static_cast<ptrdiff_t>(y) * icon->pitch);
        for (int x = 0; x < kSize; ++x) {
            row[x] = PixelAt(x, y);
        }
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(icon);
}

}  // namespace engine
