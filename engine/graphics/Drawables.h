#pragma once

#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/graphics/DrawableSlot.h"

namespace engine {

class BlendShapeRenderer;
class Light;
class LineRenderer;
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
    [[nodiscard]] const std::vector<LineRenderer*>& lines() const { return lines_; }
    [[nodiscard]] const std::vector<BlendShapeRenderer*>& blendShapes() const {
        return blendShapes_;
    }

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

    void Add(MeshRenderer& m);
    void Add(Light& l);
    void Add(WorldLabel& l);
    void Add(WorldBar& b);
    void Add(Particles& p);
    void Add(LineRenderer& l);
    void Add(BlendShapeRenderer& b);
    void Remove(MeshRenderer& m);
    void Remove(Light& l);
    void Remove(WorldLabel& l);
    void Remove(WorldBar& b);
    void Remove(Particles& p);
    void Remove(LineRenderer& l);
    void Remove(BlendShapeRenderer& b);

private:
    template <class T>
    static void Insert(std::vector<T*>& list, T* item);
    template <class T>
    static void Erase(std::vector<T*>& list, T* item);
    template <class T>
    [[nodiscard]] static bool Holds(const std::vector<T*>& list, const T* item);

    std::vector<MeshRenderer*> meshes_;
    std::vector<Light*> lights_;
    std::vector<WorldLabel*> labels_;
    std::vector<WorldBar*> bars_;
    std::vector<Particles*> particles_;
    std::vector<LineRenderer*> lines_;
    std::vector<BlendShapeRenderer*> blendShapes_;
};

}  // namespace engine
