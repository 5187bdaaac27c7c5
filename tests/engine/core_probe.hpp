/*
 * Each overridden step goes through note(), which appends "label:step" to a journal held by
 * reference, so several probes can share one journal and the order between them can be read from
 * it. Tests compare the whole journal, or use of() to pull out the steps of a single label.
 */
#pragma once
// A behaviour that writes each life-cycle step it receives into a shared journal.

#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/node.hpp"

namespace enginetest {

using Journal = std::vector<std::string>;

class Probe : public eng::Behaviour {
public:
    Probe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void awake() override { note("awake"); }
    void on_enable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void late_update() override { note("late"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    void on_app_pause(bool paused) override { note(paused ? "pause" : "resume"); }

    void note(const std::string& what) { journal_.push_back(label_ + ":" + what); }

    // Steps of this label only, in order ("awake", "enable", ...).
    static std::vector<std::string> of(const Journal& journal, const std::string& label) {
        std::vector<std::string> out;
        const std::string prefix = label + ":";
        for (const auto& line : journal) {
            // The colon is part of the prefix, so label "k" does not match "kc:update"; from
            // "k:late" it keeps "late".
            if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
        }
        return out;
    }

private:
    Journal& journal_;
    std::string label_;
};

}  // namespace enginetest
