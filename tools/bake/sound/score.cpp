/*
 * Turns words of text into timed notes and renders them through FluidSynth into one stereo track.
 * `ReadNotes` gives each word but the bar line one step of the meter, and `KeysOf` finds the keys
 * from a note's name or the bar's chord. `Perform` gives every part a channel, splits each note
 * into a start and an end stroke, sorts the strokes by time, and alternates between rendering up
 * to a stroke and striking it. The length of the track so far thus serves as the clock.
 */
#include "bake/sound/score.h"

#include <fluidsynth.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace wf::bake {
namespace {

constexpr double kRingSeconds = 2.5;
/// A note ends a little before the next begins.
constexpr double kLegato = 0.92;

/// Takes "F#" off the front of a word, and gives its semitones above C.
int TakePitchClass(std::string_view& word) {
    // The index in this string is the semitone: C 0, E 4, F 5, B 11. An empty word throws like an
    // unknown letter.
    const size_t letter = word.empty() ? word.npos : std::string_view("C D EF G A B").find(word[0]);
    if (letter == word.npos)
        throw std::runtime_error("no such note: " + std::string(word));
    // Gives 1, -1 or 0. The octave stays that of the letter, so "Cb4" is key 59.
    const int accidental = word.substr(1).starts_with('#') - word.substr(1).starts_with('b');
    word.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

std::vector<int> KeysOf(std::string_view word, std::string_view chord, int octave) {
    if (const size_t plus = word.find('+'); plus != word.npos) {
        std::vector<int> keys = KeysOf(word.substr(0, plus), chord, octave);
        std::ranges::copy(KeysOf(word.substr(plus + 1), chord, octave), std::back_inserter(keys));
        return keys;
    }
    if (word.front() >= 'A' && word.front() <= 'G') {
        const int pitchClass = TakePitchClass(word);
        // Octave 4 starts at key 60: "C4" is 0 + 12 * 5, and "F#4" is 66.
        return {pitchClass + 12 * (std::stoi(std::string(word)) + 1)};
    }
    // Roots from G up are taken an octave down, so that an accompaniment stays in one register.
    const int pitchClass = TakePitchClass(chord);
    // In octave 4 the roots run from G at 55 to F# at 66.
    const int root = pitchClass + 12 * (pitchClass >= 7 ? octave : octave + 1);
    // `chord` has lost its root by now, so only a suffix such as "m", "7" or "m7" is left to test.
    // "c" leaves out the low root: in octave 4, C gives 64, 67, 72 and C7 gives 64, 67, 70.
    const int third = root + (chord.starts_with('m') ? 3 : 4), fifth = root + 7;
    const std::map<std::string_view, std::vector<int>> degrees = {
        {"1", {root}},      {"3", {third}},       {"5", {fifth}},
        {"8", {root + 12}}, {"10", {third + 12}}, {"c", {third, fifth, root + (chord.ends_with('7') ? 10 : 12)}}};
    if (!degrees.contains(word))
        throw std::runtime_error("no such degree: " + std::string(word));
    return degrees.at(word);
}

class Orchestra {
public:
    Orchestra(const std::string& soundFont, float reverb) {
        static std::mutex loading; // The library sets up its tables and its sample cache without a lock.
        // Held for the setup only; each orchestra then renders on a synthesiser of its own.
        const std::lock_guard lock(loading);
        _settings.reset(new_fluid_settings());
        // `PlayUntil` counts frames of this rate, so the two must agree.
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setnum(_settings.get(), "synth.reverb.level", reverb);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.45);
        _synth.reset(new_fluid_synth(_settings.get()));
        _font = fluid_synth_sfload(_synth.get(), soundFont.c_str(), 0);
        if (_font == FLUID_FAILED)
            throw std::runtime_error("cannot read the sound font " + soundFont);
    }

    void Seat(int channel, const Part& part) {
        constexpr int kDrumBank = 128, kPan = 10, kReverbSend = 91;
        const bool isDrums = part.instrument == Part::kDrums;
        fluid_synth_program_select(_synth.get(), channel, _font, isDrums ? kDrumBank : 0,
                                   isDrums ? 0 : part.instrument);
        // Maps -1, 0 and 1 to 1, 64 and 127.
        fluid_synth_cc(_synth.get(), channel, kPan, static_cast<int>(64 + 63 * part.pan));
        fluid_synth_cc(_synth.get(), channel, kReverbSend, 100);
    }
    /// A velocity of 0 ends the note.
    void Strike(int channel, int key, int velocity) { fluid_synth_noteon(_synth.get(), channel, key, velocity); }
    // Appends only the frames still missing up to `seconds`, counted from the start of the track.
    // A time already passed adds none, as `max` keeps the unsigned difference from wrapping round.
    // Both ears go into the same array, at offsets 0 and 1 with a stride of 2.
    void PlayUntil(double seconds, Track& track) {
        const size_t done = track.size(), count = std::max(FramesIn(seconds), done) - done;
        track.resize(done + count);
        fluid_synth_write_float(_synth.get(), static_cast<int>(count), track.data() + done, 0, 2, track.data() + done,
                                1, 2);
    }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{nullptr, delete_fluid_settings};
    // Declared after the settings, so that it is destroyed before them.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
    int _font = 0;
};

} // namespace

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<Note> ReadNotes(std::string_view text, const Meter& meter, const std::vector<std::string>& chords,
                            int octave) {
    // With steps of 0.1 s and a swing of 0.2, step 3 falls 3.2 * 0.1 = 0.32 s after the start.
    const auto timeOf = [&](size_t step) { return meter.start + (step + step % 2 * meter.swing) * meter.stepSeconds; };
    const std::vector<std::string> words = Words(text);
    std::vector<Note> notes;
    size_t step = 0, firstHeld = 0;
    // Goes through the text until the chords are covered, and just once if there are none. Steps
    // count on across passes, so a "-" at the front holds the last note of the pass before. The
    // test for `step > 0` lets a text without steps end.
    do {
        for (const std::string& word : words) {
            const size_t bar = step / meter.stepsPerBar;
            if (word == "|") {
                if (step % meter.stepsPerBar != 0)
                    throw std::runtime_error("bar " + std::to_string(bar + 1) + " has the wrong length");
                continue;
            }
            // Marks where this step's notes begin. After a rest that is the end of the list, so a
            // following "-" has nothing to lengthen.
            if (word != "-")
                firstHeld = notes.size();
            if (word != "-" && word != ".") {
                // Beyond the last chord the chord is empty: named notes still work, but a degree
                // throws.
                for (const int key : KeysOf(word, bar < chords.size() ? chords[bar] : "", octave))
                    notes.push_back({timeOf(step), 0, key});
            }
            ++step;
            // Each held step measures the notes anew from their start: without swing, "C4 - -" in
            // steps of 0.1 s lasts 0.092, 0.184, then 0.276 s.
            for (size_t i = firstHeld; i < notes.size(); ++i)
                notes[i].seconds = (timeOf(step) - notes[i].start) * kLegato;
        }
    } while (step > 0 && step < chords.size() * meter.stepsPerBar);
    return notes;
}

Track Perform(const std::vector<Part>& parts, const std::string& soundFont, float reverb) {
    struct Stroke {
        double time;
        int channel, key, velocity;
    };
    Orchestra orchestra(soundFont, reverb);
    std::vector<Stroke> strokes;
    for (int channel = 0; const Part& part : parts) {
        orchestra.Seat(channel, part);
        for (const Note& note : part.notes) {
            // Gives -5, -2, 1, 4 for the first notes and stays within 5 either way, the same in
            // every bake. A part's velocity has to lie from 6 to 122, since a start stroke of 0
            // would end the note.
            const int unevenness = static_cast<int>(strokes.size() * 7 % 11) - 5; // No player strikes twice alike.
            strokes.push_back({note.start, channel, note.key, part.velocity + unevenness});
            strokes.push_back({note.start + note.seconds, channel, note.key, 0});
        }
        ++channel;
    }
    // Stable, so strokes at the same moment keep the order of the parts.
    std::ranges::stable_sort(strokes, {}, &Stroke::time);

    Track track;
    for (const Stroke& stroke : strokes) {
        orchestra.PlayUntil(stroke.time, track);
        orchestra.Strike(stroke.channel, stroke.key, stroke.velocity);
    }
    // Every note has had its end stroke by now; this adds time for the release and the
    // reverberation.
    orchestra.PlayUntil(static_cast<double>(track.size()) / kSampleRate + kRingSeconds, track);
    return track;
}

} // namespace wf::bake
