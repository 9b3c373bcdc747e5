// The monkey: a careless player on a bad phone. It taps whatever it sees, drags boxes about, spends boosters, puts the
// game in the background, turns the clock, makes the outside services fail or fall silent, and now and then plays a
// stage properly so as to get on. After every step it looks for what must never happen: a logged problem, a balance
// below zero, a screen that it cannot leave. A crash or a sanitizer's report ends the process, and the parent that
// started it tells. See docs/monkey.md.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace wf {

struct Episode {
    uint64_t seed = 1;
    /// Of game time, as the driver's frames count it, in the background too.
    double seconds = 600;
    /// Where the save is kept; a temporary folder when empty.
    std::string dataDir;
    /// The wall clock at the start, as the driver's `--now`.
    std::string now = "2026-03-02T09:00:00Z";
    /// What it changes in the save before anything reads it, as the driver's `--set`: "PlayPrefs.Stage=30".
    std::vector<std::string> sets;
    /// The system's language, and the window's size in pixels.
    std::string lang = "en";
    int width = 540;
    int height = 960;
    /// Where every command goes, a line each, so that whiskfall-drive can play the episode again. None when empty.
    std::string trace;
    /// Goes first into a stage and through the developer panel to the meow chef, as only a developer can.
    bool opensTheChef = false;
};

struct EpisodeReport {
    /// Of game time.
    double played = 0;
    /// The wall clock at the end, in Unix seconds.
    int64_t clock = 0;
    int commands = 0;
    int stagesPlayed = 0;
    int stagesWon = 0;
    /// Each once, in the order found.
    std::vector<std::string> findings;
    /// Problems logged while a service that the monkey had made fail or fall silent could still answer: what a
    /// player with a bad phone meets, and not the game's own.
    std::set<std::string> provoked;
    /// The screens that it saw open, by class, and the lobby's event icons and tabs, by name: how many times each
    /// came into sight.
    std::map<std::string, int> reached;
};

/// Plays it in this process, which can hold only one game in its life.
EpisodeReport PlayEpisode(const Episode& episode);

} // namespace wf
