#pragma once

#include "engine/event/Event.h"
#include "engine/ui/PointerReceiver.h"

namespace Main::Scripts::UpgradeButton {

// Passes the taps on an upgrade button on to it, only while it is active (the button turns
// it off while its price cannot be paid).
class ButtonRaycastHelper : public engine::PointerReceiver {
public:
    engine::Event<>& OnClickEvent() { return _onClickEvent; }
    [[nodiscard]] bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) { _isActive = isActive; }

    [[nodiscard]] bool Receives(engine::PointerEventKind kind) const override {
        return kind == engine::PointerEventKind::Click;
    }
    void OnPointerClick(const engine::PointerEventData& data) override;

private:
    engine::Event<> _onClickEvent;
    bool _isActive = true;
};

}  // namespace Main::Scripts::UpgradeButton
