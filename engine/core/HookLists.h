#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The hooks the world calls on every running component in turn. Each has a list of its own,
// so a pass over one visits only the components that may override it.
enum class Hook : uint8_t { Update, PhysicsStep, LateUpdate, Focus, Pause, Quit, Count };
inline constexpr size_t kHookCount = static_cast<size_t>(Hook::Count);

// A set of hooks, one bit each.
using HookSet = uint8_t;
[[nodiscard]] constexpr HookSet HookBit(Hook hook) {
    return static_cast<HookSet>(1u << static_cast<unsigned>(hook));
}

// The running components (enabled on active objects) by hook, each list in the order the
// components started running, as one list of all of them would have them. A component is left
// off the lists of hooks its type is known to keep as the base's do-nothing default.
// Removals leave holes until Compact, so a pass may switch off anything, itself included.
class HookLists {
public:
    // It starts running: onto the list of every hook its type may override.
    void Add(Component& component);
    // It stops running: off every list.
    void Remove(Component& component);
    // Its type keeps the default of this hook: off that list, and no later component of the
    // type joins it.
    void LeftAsDefault(Component& component, Hook hook);

    // Calls call(component) for every started component on the hook's list. Components that
    // start running during the pass join from the next one.
    template <class Call>
    void ForEach(Hook hook, Call call) {
        const std::vector<Component*>& items = lists_[Index(hook)].items;
        const size_t count = items.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = items[i];
            if (c && Started(*c)) {
                call(*c);
            }
        }
    }

    // Closes the holes; at the end of a frame.
    void Compact();

    // The components on the hook's list.
    [[nodiscard]] size_t size(Hook hook) const;

private:
    struct List {
        std::vector<Component*> items;
        bool holes = false;
    };
    [[nodiscard]] static size_t Index(Hook hook) { return static_cast<size_t>(hook); }
    [[nodiscard]] static bool Started(const Component& component);
    void Remove(Component& component, size_t index);

    std::array<List, kHookCount> lists_;
};

}  // namespace engine
