// A fixture for the competitive events, whose weeks, periods and races turn only when the game starts: a test plays
// several launches of one save, each at a time of its choosing.
#pragma once

#include "scenarios/scenario.h"

namespace wf {

class CompetitiveScenario : public Scenario {
protected:
    CompetitiveScenario();
    ~CompetitiveScenario() override;

    /// One launch in another process, with the save of this test, closed after `run`. The game keeps static state,
    /// so every launch but the last is played elsewhere.
    void LaunchElsewhere(std::string_view now, const std::function<void()>& run, std::vector<std::string> sets = {});
    /// The last launch, in this process.
    void LaunchHere(std::string_view now, std::vector<std::string> sets = {});

private:
    std::string _folder;
};

} // namespace wf
