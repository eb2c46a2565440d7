#pragma once

#include <string_view>

namespace engine {

// The samples per pixel of the frames drawn. A software rasteriser pays for every sample (4x
// takes about a third of its frame rate), a graphics card hardly: by default, frames are drawn
// with 4x multisampling, and with none on a software renderer. The environment variable
// CASHCROP_MSAA (a count from 0 to 16) overrides the choice.
inline constexpr const char* kMsaaVariable = "CASHCROP_MSAA";
inline constexpr int kMsaaOnGraphicsCards = 4;

// True for Mesa's software rasterisers, named in GL_RENDERER.
[[nodiscard]] bool IsSoftwareRenderer(std::string_view glRenderer);
// The samples for a renderer of that name, given the override's text (null when unset).
// An override that is not a count is logged and ignored.
[[nodiscard]] int ChooseMsaaSamples(std::string_view glRenderer, const char* override);

}  // namespace engine
