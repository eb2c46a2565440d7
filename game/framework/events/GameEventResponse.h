#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace TavoCorrin::GameEvents {

// The callbacks a listener runs for each raise, set up by the scene.
template <class T>
class GameEventResponse {
public:
    using Callback = std::function<void(const T&)>;

    void AddListener(Callback callback) { callbacks_.push_back(std::move(callback)); }
    void RemoveAllListeners() { callbacks_.clear(); }
    // Callbacks added meanwhile run from the next raise on.
    void Invoke(const T& item) const {
        const size_t count = callbacks_.size();
        for (size_t i = 0; i < count && i < callbacks_.size(); ++i) {
            callbacks_[i](item);
        }
    }
    [[nodiscard]] size_t ListenerCount() const { return callbacks_.size(); }

private:
    std::vector<Callback> callbacks_;
};

}  // namespace TavoCorrin::GameEvents
