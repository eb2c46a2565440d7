#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class WorldBar;
}
namespace Tavo::Corrin::UI::InGame {
class InGameUI;
}

namespace Main::Scripts {

class HelperStateMachine;

// The bar under a sleeping helper's sign. While the player stands still next to the helper
// the bar fills for a second and then the hiring prompt opens, once: it opens again only
// after the player has left the helper and come back.
class HelperFillbarController : public engine::Component {
public:
    static constexpr float OpenPromptTriggerDuration = 1.0f;
    static constexpr const char* HelperFillBarKey = "helperFillbar";

    // Scene value.
    engine::Ref<engine::WorldBar> fillbar;
    // The prompt was opened from this bar and the player has not left the helper since.
    bool isOpenedPrompt = false;
    // The player stands still inside the helper's trigger.
    bool canCountBegin = false;

    // Starts filling the bar for `helper`, unless it is filling already.
    void FillUpTheBar(HelperStateMachine& helper);
    // Stops the fill and empties the bar.
    void ResetFillbar();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    engine::Ref<HelperStateMachine> helperStateMachine;
    float passingTime = 0.0f;
    bool isFillingUp = false;
    engine::Ref<Tavo::Corrin::UI::InGame::InGameUI> _inGameUI;
};

}  // namespace Main::Scripts
