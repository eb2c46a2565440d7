/*
 * Keeps a list of plain pointers for each kind of component, while the component stores its own
 * index in that list. Adding, removing and checking membership thus need no search. Join and Leave
 * reach the right list through the Add and Remove overloads. The lists own nothing, so a component
 * must leave before it is destroyed.
 */
#include "engine/graphics/Drawables.h"

#include "engine/graphics/BlendShapeRenderer.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"

namespace engine {

// A second insert is ignored; it would overwrite the slot and leave the first entry behind after
// removal.
template <class T>
void Drawables::Insert(std::vector<T*>& list, T* item) {
    if (Holds(list, item)) {
        return;
    }
    item->drawableSlot_ = list.size();
    list.push_back(item);
}

// Swap with the last entry, which takes over the freed slot.
template <class T>
void Drawables::Erase(std::vector<T*>& list, T* item) {
    if (!Holds(list, item)) {
        return;
    }
    const size_t slot = item->drawableSlot_;
    // Erasing A from A, B, C moves C to slot 0 and leaves C, B.
    list[slot] = list.back();
    list[slot]->drawableSlot_ = slot;
    list.pop_back();
    // Must come after the swap: when the item is itself the last entry, the swap writes its old
    // slot back into it.
    item->drawableSlot_ = DrawableSlot::kNone;
}

template <class T>
bool Drawables::Holds(const std::vector<T*>& list, const T* item) {
    // kNone is the largest size_t and so fails the range check. The pointer comparison turns down
    // a slot that another item holds in this list.
    return item->drawableSlot_ < list.size() && list[item->drawableSlot_] == item;
}

void Drawables::Add(MeshRenderer& m) {
    Insert(meshes_, &m);
}
void Drawables::Add(Light& l) {
    Insert(lights_, &l);
}
void Drawables::Add(WorldLabel& l) {
    Insert(labels_, &l);
}
void Drawables::Add(WorldBar& b) {
    Insert(bars_, &b);
}
void Drawables::Add(Particles& p) {
    Insert(particles_, &p);
}
void Drawables::Add(LineRenderer& l) {
    Insert(lines_, &l);
}
void Drawables::Remove(MeshRenderer& m) {
    Erase(meshes_, &m);
}
void Drawables::Remove(Light& l) {
    Erase(lights_, &l);
}
void Drawables::Remove(WorldLabel& l) {
    Erase(labels_, &l);
}
void Drawables::Remove(WorldBar& b) {
    Erase(bars_, &b);
}
void Drawables::Remove(Particles& p) {
    Erase(particles_, &p);
}
void Drawables::Remove(LineRenderer& l) {
    Erase(lines_, &l);
}
void Drawables::Add(BlendShapeRenderer& b) {
    Insert(blendShapes_, &b);
}
void Drawables::Remove(BlendShapeRenderer& b) {
    Erase(blendShapes_, &b);
}

}  // namespace engine
