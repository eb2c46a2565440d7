#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class Light;
class MeshRenderer;
class Particles;
class WorldBar;
class WorldLabel;

// The graphics components of a world that are enabled on active objects, so a renderer can
// walk them without searching the scenes. Components add themselves when enabled and leave
// when disabled; the order carries no meaning.
class Drawables final : public WorldSystem {
public:
    [[nodiscard]] const std::vector<MeshRenderer*>& meshes() const { return meshes_; }
    [[nodiscard]] const std::vector<Light*>& lights() const { return lights_; }
    [[nodiscard]] const std::vector<WorldLabel*>& labels() const { return labels_; }
    [[nodiscard]] const std::vector<WorldBar*>& bars() const { return bars_; }
    [[nodiscard]] const std::vector<Particles*>& particles() const { return particles_; }

    // Called by the components themselves from OnEnable / OnDisable.
    template <class T>
    static void Join(T& component) {
        component.sceneObject().world().template System<Drawables>().Add(component);
    }
    template <class T>
    static void Leave(T& component) {
        if (auto* drawables = component.sceneObject().world().template FindSystem<Drawables>()) {
            drawables->Remove(component);
        }
    }

    void Add(MeshRenderer& m) { meshes_.push_back(&m); }
    void Add(Light& l) { lights_.push_back(&l); }
    void Add(WorldLabel& l) { labels_.push_back(&l); }
    void Add(WorldBar& b) { bars_.push_back(&b); }
    void Add(Particles& p) { particles_.push_back(&p); }
    void Remove(MeshRenderer& m) { Erase(meshes_, &m); }
    void Remove(Light& l) { Erase(lights_, &l); }
    void Remove(WorldLabel& l) { Erase(labels_, &l); }
    void Remove(WorldBar& b) { Erase(bars_, &b); }
    void Remove(Particles& p) { Erase(particles_, &p); }

private:
    // Swap with the last entry: pooled objects switch on and off many times a second.
    template <class T>
    static void Erase(std::vector<T*>& list, T* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    }

    std::vector<MeshRenderer*> meshes_;
    std::vector<Light*> lights_;
    std::vector<WorldLabel*> labels_;
    std::vector<WorldBar*> bars_;
    std::vector<Particles*> particles_;
};

}  // namespace engine
