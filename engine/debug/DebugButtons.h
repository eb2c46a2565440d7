#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

// Developer buttons the game registers ("Get Money"); the window's developer overlay lists
// them. Reach it through World::System<DebugButtons>().
class DebugButtons final : public WorldSystem {
public:
    struct Button {
        uint64_t id;
        std::string label;
        int priority;  // lower comes first
        std::function<void()> action;
        Ref<Component> owner;  // empty when the button has no owner
        bool owned;
    };

    // A button with an owner goes away once the owner is destroyed.
    uint64_t Add(std::string label, int priority, std::function<void()> action,
                 Component* owner = nullptr);
    void Remove(uint64_t id);

    // By priority, then in the order they were added.
    [[nodiscard]] const std::vector<Button>& buttons() const { return buttons_; }

    // The button runs at the start of the next frame, inside the frame loop like any input.
    void Press(uint64_t id);
    // Presses the first button with this label; false when there is none.
    bool Press(std::string_view label);

    // Whether the developer overlay is on screen; the window keeps it up to date. Developer
    // drawings in the world (a path, an aim line) show only while it is.
    bool overlayVisible = false;

    void OnInput(World& world) override;
    void OnEndOfFrame(World& world) override;

private:
    [[nodiscard]] static bool OwnerGone(const Button& button);

    std::vector<Button> buttons_;
    std::vector<uint64_t> pressed_;
    std::vector<uint64_t> running_;
    uint64_t nextId_ = 0;
};

}  // namespace engine
