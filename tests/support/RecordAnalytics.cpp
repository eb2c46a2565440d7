// Every test may read back the analytics calls the game made: the managers keep them in
// memory in this binary only.
#include "game/services/AnalyticsManager.h"
#include "game/services/ParametricAnalyticsManager.h"

namespace {

const bool kRecording = [] {
    Tavo::Corrin::Analytics::AnalyticsManager::keepRecord = true;
    Main::Scripts::ParametricAnalyticsManager::keepRecord = true;
    return true;
}();

}  // namespace
