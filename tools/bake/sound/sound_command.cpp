/*
 * Registers two subcommands, one that bakes an XML file of clips into WAV files and one that
 * measures a folder of them. Baking parses the document once and hands the children of its root to
 * parallel jobs. A job builds a track from synthesised voices, from notes played on the sound
 * font, or from both, sets its loudness and writes it under the clip's name. Measuring decodes
 * such files again, compares the effects by spectrogram and checks how the other clips loop.
 */
#include "bake/sound/sound_command.h"

#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/sound/hearing.h"
#include "bake/sound/score.h"
#include "bake/sound/voice.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <pugixml.hpp>

#include <limits>

namespace wf::bake {
namespace {

// Decibels of full scale, weighted as the ear hears (see `Loudness`). Effects are measured over about as long as the
// ear takes to judge one; the music stays under them.
constexpr float kEffectLoudness = -13.5f;
// Baking and `Listen` share these windows, so the printed loudness can be held against the
// targets.
constexpr double kEffectWindow = 0.12;
constexpr float kMusicLoudness = -22;
constexpr double kMusicWindow = 3;

struct Options {
    std::string source;
    std::string output;
    std::string soundFont;
};

// Also reads lists of start times. A word that does not start with a number makes `stof` throw,
// which `Bake` reports with the clip's line.
Glide ReadGlide(std::string_view text) {
    Glide glide;
    for (const std::string& word : Words(text))
        glide.push_back(std::stof(word));
    return glide;
}

Voice ReadVoice(pugi::xml_node xml) {
    static const std::map<std::string_view, Wave> kWaves = {
        {"Sine", Wave::Sine}, {"Triangle", Wave::Triangle}, {"Saw", Wave::Saw}, {"Noise", Wave::Noise}};
    if (!kWaves.contains(xml.name()))
        throw std::runtime_error(fmt::format("no such voice: {}", xml.name()));
    Voice voice{.wave = kWaves.at(xml.name()), .pitch = ReadGlide(xml.attribute("pitch").as_string("440"))};
    // A missing band leaves no gap: "band2" alone becomes the first.
    for (const char* band : {"band", "band2", "band3"}) {
        if (xml.attribute(band))
            voice.bands.push_back(ReadGlide(xml.attribute(band).value()));
    }
    // Each field is its own fallback, so the defaults stay in `Voice`.
    for (const auto& [name, value] : {std::pair{"seconds", &voice.seconds},
                                      {"sharpness", &voice.sharpness},
                                      {"attack", &voice.attack},
                                      {"decay", &voice.decay},
                                      {"vibrato", &voice.vibrato},
                                      {"vibratoRate", &voice.vibratoRate}})
        *value = xml.attribute(name).as_float(*value);
    return voice;
}

// `meter` is a copy, so a part's own start and step length do not reach the other parts. A missing
// "instrument" reads as program 0.
Part ReadPart(pugi::xml_node xml, Meter meter, const std::vector<std::string>& chords) {
    meter.start = xml.attribute("at").as_double();
    meter.stepSeconds = xml.attribute("step").as_double(meter.stepSeconds);
    const pugi::xml_attribute instrument = xml.attribute("instrument");
    return {.instrument = instrument.value() == std::string_view("drums") ? Part::kDrums : instrument.as_int(),
            .velocity = xml.attribute("velocity").as_int(90),
            .pan = xml.attribute("pan").as_float(),
            .notes = ReadNotes(xml.child_value(), meter, chords, xml.attribute("octave").as_int(4))};
}

Track MakeEffect(pugi::xml_node xml, const Options& options) {
    Track track;
    std::vector<Part> parts;
    uint32_t seed = 0;
    for (const pugi::xml_node layer : xml) {
        if (layer.name() == std::string_view("Notes")) {
            // Effects have no chords, so a degree such as "5" throws here and the text is played
            // just once.
            parts.push_back(ReadPart(layer, {}, {}));
            continue;
        }
        Voice voice = ReadVoice(layer);
        for (const float start : ReadGlide(layer.attribute("at").as_string("0"))) {
            // Every start gets a new seed, counted from 1, so repeats within a clip differ in seed
            // while each bake uses the same ones.
            voice.seed = ++seed;
            Mix(track, Synthesise(voice), start, layer.attribute("gain").as_float(1));
        }
    }
    // All `Notes` layers play together in one performance, so "reverb" and "notesGain" belong to
    // the clip and not to a layer.
    if (!parts.empty()) {
        Track played = Perform(parts, options.soundFont, xml.attribute("reverb").as_float(0.25f));
        SetLoudness(played, 0, kEffectWindow); // Up to the ceiling, where the voices are too.
        Mix(track, played, 0, xml.attribute("notesGain").as_float(1));
    }
    // "level" shifts the target in decibels: -6 aims at -19.5.
    SetLoudness(track, kEffectLoudness + xml.attribute("level").as_float(), kEffectWindow);
    TrimEnd(track);
    return track;
}

Track MakeMusic(pugi::xml_node xml, const Options& options) {
    // A step is half a beat: a tempo of 100 gives 0.3 s, and a bar of 8 steps 2.4 s.
    const Meter meter{.stepSeconds = 30 / xml.attribute("tempo").as_double(100),
                      .swing = xml.attribute("swing").as_double()};
    const std::vector<std::string> chords = Words(xml.attribute("chords").value());
    std::vector<Part> parts;
    // Each part repeats until it covers the chords, so a one-bar pattern needs writing only once.
    for (const pugi::xml_node part : xml)
        parts.push_back(ReadPart(part, meter, chords));
    Track track = Perform(parts, options.soundFont, xml.attribute("reverb").as_float(0.5f));
    // The loop's length comes from the chords and not from the track, which also holds the ring
    // after the last note: 8 chords at a tempo of 100 make 8 * 8 * 0.3 = 19.2 s.
    CloseLoop(track, chords.size() * meter.stepsPerBar * meter.stepSeconds);
    SetLoudness(track, kMusicLoudness, kMusicWindow);
    return track;
}

void Bake(const Options& options) {
    const std::string text = ReadFile(options.source);
    // Turns an offset into the text into a line number by counting the line breaks before it, so
    // `text` has to stay as it was parsed.
    const auto fault = [&](ptrdiff_t offset, std::string_view what) {
        const auto line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
        return std::runtime_error(fmt::format("{}:{}: {}", options.source, line, what));
    };
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_string(text.c_str()); !parsed)
        throw fault(parsed.offset, parsed.description());

    // The document keeps siblings as a linked list; the jobs need them by index.
    const std::vector<pugi::xml_node> clips(document.document_element().begin(), document.document_element().end());
    std::filesystem::create_directories(options.output);
    // Jobs only read the shared document and text. Clip names have to differ, since the name
    // decides which file a job writes.
    ParallelFor(clips.size(), [&](size_t i) {
        const pugi::xml_node clip = clips[i];
        try {
            const Track track =
                clip.name() == std::string_view("Music") ? MakeMusic(clip, options) : MakeEffect(clip, options);
            WriteFile(fmt::format("{}/{}.wav", options.output, clip.attribute("name").value()), EncodeWav(track));
        } catch (const std::exception& error) {
            // Adds the line where the clip begins, so a mistake in its notes is reported there and
            // not at the note itself.
            throw fault(clip.offset_debug(), error.what());
        }
    });
}

/// Prints what a listener would say of every clip in a folder, as the game reads them.
void Listen(const std::string& folder) {
    std::map<std::string, Track> clips;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".wav")
            clips[entry.path().stem()] = DecodeWav(ReadFile(entry.path()));
    }
    std::map<std::string, Spectrogram> effects;
    // A name that starts with "SFX_" makes an effect; every other clip is treated as music.
    // Spectrograms are built once here, as each is compared with all the others below.
    for (const auto& [name, track] : clips) {
        if (name.starts_with("SFX_"))
            effects.emplace(name, Spectrogram(track));
    }
    fmt::print("{:<22} {:>7} {:>7} {:>7} {:>9}  {}\n", "clip", "seconds", "peak", "rms", "loudness",
               "nearest effect (dB apart) / loop seam");
    for (const auto& [name, track] : clips) {
        const bool isMusic = !effects.contains(name);
        fmt::print("{:<22} {:7.2f} {:7.1f} {:7.1f} {:9.1f}  ", name, static_cast<double>(track.size()) / kSampleRate,
                   PeakDecibels(track), RmsDecibels(track), Loudness(track, isMusic ? kMusicWindow : kEffectWindow));
        if (isMusic) {
            // `SeamOf` throws on a clip shorter than about 40 ms, and that ends the listing.
            const Seam seam = SeamOf(track);
            fmt::print("step {:.4f} of full scale, bend {:+.1f} dB against its surroundings\n", seam.step, seam.click);
            continue;
        }
        // With a single effect this stays as it is, and prints an empty name and inf. Pairs
        // compare by distance first, so a tie goes to the name that sorts first.
        std::pair<float, std::string> nearest{std::numeric_limits<float>::infinity(), ""};
        for (const auto& [other, spectrogram] : effects) {
            if (other != name)
                nearest = std::min(nearest, {effects.at(name).DifferenceFrom(spectrogram), other});
        }
        fmt::print("{} ({:.1f})\n", nearest.second, nearest.first);
    }
}

} // namespace

void AddSoundCommand(CLI::App& app) {
    // Parsing happens after this function has returned. The options write into this object by
    // reference, and the callback's copy of the pointer keeps it alive until then.
    const auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("sound", "Bakes a file of sounds or tunes");
    command->add_option("source", options->source)->required()->check(CLI::ExistingFile);
    command->add_option("-o,--output", options->output, "The folder for the clips")->required();
    command->add_option("--sound-font", options->soundFont)->required()->check(CLI::ExistingFile);
    // Runs inside `parse`, once the options are filled in, so what `Bake` throws comes out of
    // `parse`.
    command->callback([options] { Bake(*options); });

    const auto folder = std::make_shared<std::string>();
    CLI::App* listen =
        app.add_subcommand("listen", "Measures the baked clips: length, peak, loudness, likeness, seams");
    listen->add_option("folder", *folder)->required()->check(CLI::ExistingDirectory);
    listen->callback([folder] { Listen(*folder); });
}

} // namespace wf::bake
