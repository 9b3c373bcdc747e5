/*
 * Renders a voice frame by frame: the pitch glide advances a phase, the phase gives a wave sample,
 * the bands filter it side by side, and an envelope shapes the sum. Phase and filter memory carry
 * over from frame to frame, so the frames must be made in order. The result is the same in both
 * channels and is scaled to its peak at the end.
 */
#include "bake/sound/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace wf::bake {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Evenly in pitch, as the ear hears it.
float At(const Glide& glide, float progress) {
    // With 200, 400 and 800 Hz, a progress of 0.25 lies halfway along the first step: 200 * 2^0.5,
    // about 283 Hz. Values must be above zero, as it works by ratios.
    const float along = progress * (glide.size() - 1);
    const auto step = static_cast<size_t>(along);
    const float from = glide[step], to = glide[std::min(step + 1, glide.size() - 1)];
    return from * std::pow(to / from, along - step);
}

/// A state-variable band-pass filter, which stays stable while its frequency moves.
class Band {
public:
    float Filter(float input, float hertz, float sharpness) {
        // The tangent makes up for the filter's warping of frequency, and needs hertz below half
        // the sample rate.
        const float g = std::tan(kTurn / 2 * hertz / kSampleRate);
        const float band = (_first + g * (input - _second)) / (1 + g * (g + 1 / sharpness));
        _first = 2 * band - _first;
        _second += 2 * g * band;
        return band;
    }

private:
    float _first = 0;
    float _second = 0;
};

/// A saw's jump is rounded over one sample on each side, or its overtones would fold back as whistles.
float Saw(float phase, float step) {
    // From -1 to 0 just after the jump and from 0 to 1 just before it, so that both sides meet at
    // 0.
    const float edge = phase < step ? phase / step - 1 : phase > 1 - step ? (phase - 1) / step + 1 : 0;
    return 2 * phase - 1 + (phase < step ? edge * edge : -edge * edge);
}

} // namespace

Track Synthesise(const Voice& voice) {
    Track track(FramesIn(voice.seconds));
    std::vector<Band> bands(voice.bands.size());
    // The same seed gives the same noise again.
    std::mt19937 noise(voice.seed);
    float phase = 0, peak = 0;
    for (size_t i = 0; i < track.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate, progress = static_cast<float>(i) / track.size();
        // The share of a turn per sample: 441 Hz is 0.01.
        const float step =
            At(voice.pitch, progress) * (1 + voice.vibrato * std::sin(kTurn * voice.vibratoRate * time)) / kSampleRate;
        phase = std::fmod(phase + step, 1.0f);
        const float source = voice.wave == Wave::Sine       ? std::sin(kTurn * phase)
                             : voice.wave == Wave::Triangle ? 4 * std::abs(phase - 0.5f) - 1
                             : voice.wave == Wave::Saw      ? Saw(phase, step)
                                                            : noise() / (noise.max() / 2.0f) - 1;
        float sample = bands.empty() ? source : 0;
        for (size_t b = 0; b < bands.size(); ++b)
            sample += bands[b].Filter(source, At(voice.bands[b], progress), voice.sharpness);
        // Falls from 1 at the attack's end to 0 at the voice's. Halfway, a decay of 2 gives 0.25.
        // The track's length is rounded, so time may pass the end, and a negative base would make
        // pow give NaN.
        const float left = std::max(voice.seconds - time, 0.0f) / (voice.seconds - voice.attack);
        sample *= time < voice.attack ? time / voice.attack : std::pow(left, voice.decay);
        track[i] = glm::vec2(sample);
        peak = std::max(peak, std::abs(sample));
    }
    for (glm::vec2& frame : track)
        frame /= peak;
    return track;
}

} // namespace wf::bake
