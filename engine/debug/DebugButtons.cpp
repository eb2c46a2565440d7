/*
 * Queues presses by id and runs their actions in one pass in OnInput, so Press itself never calls
 * an action. The list is kept sorted as buttons are added, and the label lookup relies on that
 * order to find the first match. A button whose owner has died is skipped at once and erased at
 * the end of the frame.
 */
#include "engine/debug/DebugButtons.h"

#include <algorithm>

namespace engine {

uint64_t DebugButtons::Add(std::string label, int priority, std::function<void()> action,
                           Component* owner) {
    const uint64_t id = ++nextId_;
    Button button{
        id, std::move(label), priority, std::move(action), Ref<Component>(owner), owner != nullptr};
    // upper_bound lands past equal priorities, so ties keep their order: adding a 5 to 1, 5, 9
    // puts it between 5 and 9.
    auto after = std::upper_bound(buttons_.begin(), buttons_.end(), priority,
                                  [](int p, const Button& b) { return p < b.priority; });
    buttons_.insert(after, std::move(button));
    return id;
}

void DebugButtons::Remove(uint64_t id) {
    std::erase_if(buttons_, [id](const Button& b) { return b.id == id; });
}

void DebugButtons::Press(uint64_t id) {
    pressed_.push_back(id);
}

bool DebugButtons::Press(std::string_view label) {
    for (const Button& b : buttons_) {
        if (b.label == label && !OwnerGone(b)) {
            Press(b.id);
            return true;
        }
    }
    return false;
}

void DebugButtons::OnInput(World& /*world*/) {
    // An action may press or add buttons; those wait for the next frame.
    running_.swap(pressed_);
    pressed_.clear();
    // Each id is looked up afresh, since an earlier action may have removed the button or moved
    // the list's storage.
    for (uint64_t id : running_) {
        auto it = std::find_if(buttons_.begin(), buttons_.end(),
                               [id](const Button& b) { return b.id == id; });
        if (it != buttons_.end() && !OwnerGone(*it) && it->action) {
            // A copy: the action may remove its own button.
            const std::function<void()> action = it->action;
            action();
        }
    }
    running_.clear();
}

void DebugButtons::OnEndOfFrame(World& /*world*/) {
    std::erase_if(buttons_, OwnerGone);
}

bool DebugButtons::OwnerGone(const Button& button) {
    // An empty Ref alone cannot tell a dead owner from no owner; the flag can.
    return button.owned && !button.owner;
}

}  // namespace engine
