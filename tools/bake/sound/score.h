// Notes, read from text and played on the sampled instruments of a General MIDI sound font.
#pragma once

#include "bake/sound/track.h"

#include <string_view>

namespace wf::bake {

struct Note {
    double start;
    double seconds;
    int key;
};

struct Part {
    static constexpr int kDrums = -1;

    /// A General MIDI program, counted from 0.
    int instrument = 0;
    int velocity = 90;
    /// From -1 on the left to 1.
    float pan = 0;
    std::vector<Note> notes;
};

struct Meter {
    double start = 0;
    double stepSeconds = 0.1;
    /// Every second step comes late by this share of a step.
    double swing = 0;
    int stepsPerBar = 8;
};

/// One word a step: a note ("F#4"), several at once ("C4+E4"), "-" to hold or "." to rest. "|" must fall on a bar line.
/// In a bar with a chord, 1, 3, 5, 8 and 10 are its degrees from its root in `octave`, and "c" is all of it.
/// A text shorter than the chords is repeated. Throws on a mistake.
std::vector<Note> ReadNotes(std::string_view text, const Meter& meter, const std::vector<std::string>& chords,
                            int octave);

/// Plays the parts together, in a room of this much reverberation (0 to 1), until all has died away.
Track Perform(const std::vector<Part>& parts, const std::string& soundFont, float reverb);

std::vector<std::string> Words(std::string_view text);

} // namespace wf::bake
