/*
 * Picks the sample count for multisampling: a valid override wins, and otherwise the renderer's
 * name decides.
 */
#include "engine/render/Multisampling.h"

#include <charconv>
#include <string_view>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kMostSamples = 16;

}  // namespace

bool IsSoftwareRenderer(std::string_view glRenderer) {
    for (const std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (glRenderer.find(name) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

int ChooseMsaaSamples(std::string_view glRenderer, const char* override) {
    if (override != nullptr && *override != '\0') {
        const std::string_view text(override);
        int samples = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), samples);
        // The whole text must be the number: "4x" parses as 4 but stops before the x and is
        // refused, while "-1" and "32" fail the range check. A refused override falls through to
        // the default below.
        if (error == std::errc() && end == text.data() + text.size() && samples >= 0 &&
            samples <= kMostSamples) {
            return samples;
        }
        Log::Warn("{}=\"{}\" is not a sample count from 0 to {}; ignoring it", kMsaaVariable, text,
                  kMostSamples);
    }
    return IsSoftwareRenderer(glRenderer) ? 0 : kMsaaOnGraphicsCards;
}

}  // namespace engine
