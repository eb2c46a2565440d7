#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine::testing {

// Writes every contact callback it hears as "<object> <start|stay|end> <other collider's
// object>" and can act inside a callback.
class ContactProbe final : public Component {
public:
    explicit ContactProbe(std::vector<std::string>& log) : log_(log) {}

    std::function<void(Collider& other)> onStart;

    void OnContactStart(Collider& other) override {
        Write("start", other);
        if (onStart) {
            onStart(other);
        }
    }
    void OnContactStay(Collider& other) override { Write("stay", other); }
    void OnContactEnd(Collider& other) override { Write("end", other); }

private:
    void Write(const char* what, const Collider& other) {
        log_.push_back(name() + " " + what + " " + other.name());
    }

    std::vector<std::string>& log_;
};

}  // namespace engine::testing
