#pragma once

#include <functional>
#include <string_view>

namespace Publisher {

// The social-network service: initialise, then activate the app; the activation is kept as
// a line of the analytics file (service "social", event "activate_app").
class SocialNetwork {
public:
    static constexpr std::string_view kService = "social";

    [[nodiscard]] static bool IsInitialized() { return initialized; }
    // Succeeds at once.
    static void Init(const std::function<void(bool succeeded)>& done);
    static void ActivateApp();

private:
    static inline bool initialized = false;
};

}  // namespace Publisher
