/*
 * Logs lifecycle hooks for tests; probes that share one log show the order of hooks across
 * objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace test {

// Records every lifecycle hook it receives as "<label>:<hook>" into a shared log.
class Probe : public engine::Component {
public:
    // The log is held by reference and must outlive the probe, whose destroy hook still writes to
    // it.
    Probe(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}

    int updates = 0;

protected:
    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnDisable() override { Record("disable"); }
    void OnStart() override { Record("start"); }
    void OnUpdate() override {
        // Counted apart from the log, so a test need not search for updates.
        ++updates;
        Record("update");
    }
    void OnDestroy() override { Record("destroy"); }

private:
    void Record(const char* hook) { log_.push_back(label_ + ":" + hook); }

    std::vector<std::string>& log_;
    std::string label_;
};

}  // namespace test
