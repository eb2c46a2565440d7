#pragma once

#include <vector>

namespace engine {

class Transform;

// The watched transforms whose world placement may have changed since the list was last
// drained: a watched transform joins whenever its change count goes up (a move, turn or scale
// of it or of an ancestor, or a new parent). A system that keeps something in step with
// transforms (the physics world's colliders) drains it instead of polling every transform.
//
// A transform is watched by at most one list; Watch and Unwatch pair up, and every transform
// is unwatched before its list goes away.
class MovedTransforms {
public:
    MovedTransforms() = default;
    MovedTransforms(const MovedTransforms&) = delete;
    MovedTransforms& operator=(const MovedTransforms&) = delete;

    void Watch(Transform& transform);
    void Unwatch(Transform& transform);

    // Calls visit(Transform&) for each transform that moved since the last drain, once each,
    // then forgets them. A transform that visit moves is visited again.
    template <class Visit>
    void Drain(Visit visit) {
        draining_ = true;
        for (size_t i = 0; i < moved_.size(); ++i) {
            if (Transform* t = Take(i)) {
                visit(*t);
            }
        }
        moved_.clear();
        holes_ = 0;
        draining_ = false;
    }

private:
    friend class Transform;
    // Called by the transform when its change count goes up.
    void Moved(Transform& transform);
    void Unlist(Transform& transform);
    Transform* Take(size_t index);
    // Closes the holes in order.
    void CloseHoles();

    std::vector<Transform*> moved_;  // holes where a transform stopped being watched
    size_t watched_ = 0;             // transforms watched, each once however often
    size_t holes_ = 0;
    bool draining_ = false;
};

}  // namespace engine
