#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A line or block of text drawn in its rectangle with the game's font. Unlike images, texts
// do not take the pointer unless asked to.
class Text final : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    Text() : Graphic(false) {}

    std::string text;
    // Canvas units.
    float fontSize = 36.0f;
    Alignment alignment = Alignment::MiddleCenter;
    // A line too long for the rectangle's width is drawn smaller, so that it stays inside
    // rather than running under its neighbours (a counter that grows digits).
    bool shrinkToFit = false;
};

}  // namespace engine
