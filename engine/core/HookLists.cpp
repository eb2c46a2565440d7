/*
 * Keeps one list per hook, with each component remembering its place on every list, so removal
 * needs no search. Removal only blanks the entry, which keeps the places of others and the indexes
 * of a running pass valid; Compact later closes the gaps and renumbers.
 */
#include "engine/core/HookLists.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

bool HookLists::Started(const Component& component) {
    return component.started_;
}

void HookLists::Add(Component& component) {
    // Bits follow the Hook order: a type with the value 62 keeps all defaults but Update, so its
    // components join only that list.
    const HookSet kept = *component.typeDefaults_;
    for (size_t h = 0; h < kHookCount; ++h) {
        if ((kept & HookBit(static_cast<Hook>(h))) != 0) {
            continue;
        }
        std::vector<Component*>& items = lists_[h].items;
        component.hookSlots_[h] = static_cast<int>(items.size());
        items.push_back(&component);
    }
}

void HookLists::Remove(Component& component) {
    for (size_t h = 0; h < kHookCount; ++h) {
        Remove(component, h);
    }
}

void HookLists::LeftAsDefault(Component& component, Hook hook) {
    *component.typeDefaults_ |= HookBit(hook);
    Remove(component, Index(hook));
}

void HookLists::Remove(Component& component, size_t index) {
    int& slot = component.hookSlots_[index];
    if (slot < 0) {
        return;
    }
    lists_[index].items[static_cast<size_t>(slot)] = nullptr;
    lists_[index].holes = true;
    slot = -1;
}

size_t HookLists::size(Hook hook) const {
    const std::vector<Component*>& items = lists_[Index(hook)].items;
    return items.size() - static_cast<size_t>(std::count(items.begin(), items.end(), nullptr));
}

void HookLists::Compact() {
    for (size_t h = 0; h < kHookCount; ++h) {
        List& list = lists_[h];
        if (!list.holes) {
            continue;
        }
        // Order is kept, but entries behind a hole move down: with place 1 empty, the component at
        // 2 becomes 1, so its stored slot must follow.
        std::erase(list.items, nullptr);
        for (size_t i = 0; i < list.items.size(); ++i) {
            list.items[i]->hookSlots_[h] = static_cast<int>(i);
        }
        list.holes = false;
    }
}

}  // namespace engine
