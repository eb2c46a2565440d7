#pragma once

#include <stdexcept>

namespace engine {

// A packaged asset exists but is not what the game can use. The message names the file, where
// in it and what is wrong.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
