#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/WorldLabel.h"

namespace Main::Scripts {

// A floating text that pops in above the player, rises and fades away, then destroys its
// object. Its template carries two texts: one for money, one whose wording is fixed for a
// capacity rise; only the one asked for shows.
class FeedbackText : public engine::Component {
public:
    // Shows `text` in the money text and animates it.
    void PlayMoneyText(const std::string& text);
    // Animates the capacity text as the template wrote it.
    void PlayCapacityText();

    engine::Ref<engine::WorldLabel> innerMoneyText;
    engine::Ref<engine::WorldLabel> innerCapacityText;
    // World height the text rises to.
    float extraYValue = 7.0f;
    // Seconds of the rise (and of the fade), and of the pop-in.
    float moveDuration = 1.0f;
    float scaleDuration = 0.3f;

private:
    // Pops the text in, then rises and fades it; the copy goes when the fade ends.
    void Animate(engine::WorldLabel& text);
    void Rise(engine::Ref<engine::WorldLabel> text);
};

}  // namespace Main::Scripts
