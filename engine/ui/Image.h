#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A picture (a named sprite, or a plain colour when the name is empty) stretched over its
// rectangle. A filled image shows only the part given by its fill amount.
class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    Image() : Graphic(true) {}

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    // Radial fills only.
    bool fillClockwise = true;

    // 0 = nothing shown, 1 = all of it; set values are clamped to 0..1.
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
