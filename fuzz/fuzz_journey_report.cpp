// Feeds arbitrary text to the stored user-journey report: whatever a damaged save holds, the
// launch resumes or starts a journey numbered 1 or more with its countdown running, never a
// crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "QuietLog.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/UserJourneyReporter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Main::Scripts::UserJourneyReporter;
    engine::Prefs::OpenInMemory();
    engine::Prefs::SetString("User_Journey-Latest_Report",
                             std::string_view(reinterpret_cast<const char*>(data), size));
    UserJourneyReporter::JourneyLevel = 1;
    {
        engine::World world;
        auto& reporter = world.CreateObject("Services").AddComponent<UserJourneyReporter>();
        world.Step(0.125f);
        reporter.Setup();
        world.Step(1.0f);
        if (UserJourneyReporter::JourneyLevel < 1 || !reporter.isCorRunning) {
            std::abort();
        }
    }
    engine::Prefs::Close();
    return 0;
}
