/*
 * Reduces a stereo track to a few figures, and decodes baked clips so that they can be measured.
 * The level figures turn samples into power and share one decibel conversion; loudness first runs
 * each ear through two filters. Likeness cuts a clip into overlapping pieces, transforms each into
 * a spectrum and gathers that into pitch bands, which two clips then compare piece by piece.
 */
#include "bake/sound/hearing.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace wf::bake {
namespace {

constexpr size_t kWavHeaderBytes = 44;
constexpr double kClickSeconds = 0.01;
constexpr size_t kSpectrumFrames = 1024;
constexpr float kLowestBand = 60, kHighestBand = 16000;
constexpr int kBands = 24; // a third of an octave each
/// Softer than this under a clip's loudest is as good as silence.
constexpr float kRange = 60;

// Takes power, so callers square an amplitude first: 0.5 becomes 0.25, which is about -6 dB. A NaN
// fails the comparison and comes out as -inf, like silence.
float Decibels(double power) {
    return power > 0 ? static_cast<float>(10 * std::log10(power)) : -std::numeric_limits<float>::infinity();
}

/// A two-pole filter in the form of the audio cookbook.
class Biquad {
public:
    // `a` is the square root of the amplitude gain: 4 dB gives 1.259, and the top of the spectrum
    // grows by 1.259 * 1.259 = 1.585, while the lowest pitches pass unchanged.
    static Biquad HighShelf(double hertz, double quality, double gainDecibels) {
        const double a = std::pow(10, gainDecibels / 40), w = Turn(hertz), alpha = std::sin(w) / (2 * quality);
        const double c = std::cos(w), root = 2 * std::sqrt(a) * alpha;
        return Biquad(
            {a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - root)},
            {(a + 1) - (a - 1) * c + root, 2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - root});
    }
    // The three input weights add up to 0, so a constant offset is removed.
    static Biquad HighPass(double hertz, double quality) {
        const double w = Turn(hertz), alpha = std::sin(w) / (2 * quality), c = std::cos(w);
        return Biquad({(1 + c) / 2, -(1 + c), (1 + c) / 2}, {1 + alpha, -2 * c, 1 - alpha});
    }

    // Each output needs the last two inputs and outputs, so a filter must see the samples of one
    // ear only, in order.
    double Filter(double input) {
        const double output = _b[0] * input + _b[1] * _in[0] + _b[2] * _in[1] - _a[1] * _out[0] - _a[2] * _out[1];
        _in = {input, _in[0]};
        _out = {output, _out[0]};
        return output;
    }

private:
    Biquad(std::array<double, 3> b, std::array<double, 3> a) : _b(b), _a(a) {
        for (double& coefficient : _b)
            coefficient /= a[0];
        // Divides by the parameter, since `_a[0]` itself becomes 1 in the first round. `Filter`
        // relies on that 1 and leaves `_a[0]` out.
        for (double& coefficient : _a)
            coefficient /= a[0];
    }
    static double Turn(double hertz) { return 2 * std::numbers::pi * hertz / kSampleRate; }

    std::array<double, 3> _b, _a;
    std::array<double, 2> _in{}, _out{};
};

/// The power of each frame after the ear's weighting, summed over both ears.
std::vector<double> WeightedPower(const Track& track) {
    // The head's shelf above 1.7 kHz, and the ear's deafness to rumble below 40 Hz.
    std::array<Biquad, 2> shelves{Biquad::HighShelf(1681.97, 0.7072, 4.0), Biquad::HighShelf(1681.97, 0.7072, 4.0)};
    std::array<Biquad, 2> highPasses{Biquad::HighPass(38.135, 0.5003), Biquad::HighPass(38.135, 0.5003)};
    std::vector<double> power(track.size());
    for (size_t i = 0; i < track.size(); ++i) {
        for (int ear = 0; ear < 2; ++ear) {
            const double heard = highPasses[ear].Filter(shelves[ear].Filter(track[i][ear]));
            power[i] += heard * heard;
        }
    }
    return power;
}

// A Fourier transform in place, without scaling. The size must be a power of two.
void Transform(std::vector<std::complex<float>>& values) {
    const size_t n = values.size();
    // Moves each value to the index with its bits reversed, `j` counting up from the top bit: of 8
    // values, 1 changes places with 4 and 3 with 6. The test `i < j` keeps a pair from being
    // swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    // Joins neighbouring spectra into ones twice as long. `even` and `odd` are copies, since the
    // results overwrite the places they came from.
    for (size_t length = 2; length <= n; length <<= 1) {
        const std::complex<float> turn = std::polar(1.0f, -2 * std::numbers::pi_v<float> / length);
        for (size_t start = 0; start < n; start += length) {
            std::complex<float> w = 1;
            for (size_t k = 0; k < length / 2; ++k, w *= turn) {
                const std::complex<float> even = values[start + k], odd = values[start + k + length / 2] * w;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

// How far the wave departs from a straight line, in the worse ear: 0.1, 0.2, 0.3 gives 0, and 0.1,
// 0.2, 0.1 gives 0.2.
float Bend(const Track& track, size_t before, size_t at, size_t after) {
    const glm::vec2 bend = track[after] - 2.0f * track[at] + track[before];
    return std::max(std::abs(bend.x), std::abs(bend.y));
}

} // namespace

float PeakDecibels(const Track& track) {
    float peak = 0;
    for (const glm::vec2 frame : track)
        peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return Decibels(peak * peak);
}

float RmsDecibels(const Track& track) {
    double power = 0;
    for (const glm::vec2 frame : track)
        power += glm::dot(frame, frame) / 2;
    return Decibels(power / std::max<size_t>(track.size(), 1));
}

float Loudness(const Track& track, double windowSeconds) {
    constexpr float kToneAtFullScale = -0.691f; // so that the weighted 1 kHz tone reads 0
    const std::vector<double> power = WeightedPower(track);
    const size_t window = FramesIn(windowSeconds);
    double energy = 0, loudest = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        // `energy` covers the last `window` frames: the new frame comes in and the one that drops
        // out is taken off.
        energy += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, energy);
    }
    // Divides by the full window even when the clip is shorter: a steady tone half as long as the
    // window reads 3 dB lower.
    return kToneAtFullScale + Decibels(loudest / window);
}

Seam SeamOf(const Track& track) {
    const size_t length = track.size(), near = FramesIn(kClickSeconds);
    if (length < 4 * near)
        throw std::runtime_error("too short to loop");
    // Frame 0 follows the last frame here, as in playback. The search below leaves out both of
    // them, so the seam is not measured against itself.
    const float seam = std::max(Bend(track, length - 2, length - 1, 0), Bend(track, length - 1, 0, 1));
    float nearby = 0;
    for (size_t i = 1; i < near; ++i)
        nearby = std::max(
            {nearby, Bend(track, i, i + 1, i + 2), Bend(track, length - i - 3, length - i - 2, length - i - 1)});
    const glm::vec2 step = track.front() - track.back();
    // A seam twice as sharp as its surroundings reads about +6 dB.
    return {.step = std::max(std::abs(step.x), std::abs(step.y)), .click = Decibels(seam * seam / (nearby * nearby))};
}

Spectrogram::Spectrogram(const Track& track) {
    const float bandRatio = std::pow(kHighestBand / kLowestBand, 1.0f / kBands);
    std::vector<std::complex<float>> values(kSpectrumFrames);
    float loudest = -std::numeric_limits<float>::infinity();
    // Pieces overlap by half, because the window fades each one out at its edges.
    for (size_t start = 0; start < track.size(); start += kSpectrumFrames / 2) {
        for (size_t i = 0; i < kSpectrumFrames; ++i) {
            const float hann = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * i / kSpectrumFrames);
            const glm::vec2 frame = start + i < track.size() ? track[start + i] : glm::vec2(0);
            values[i] = hann * (frame.x + frame.y) / 2;
        }
        Transform(values);
        std::vector<double> power(kBands);
        // Bin 0 is left out, as the logarithm of 0 gives no band.
        for (size_t bin = 1; bin < kSpectrumFrames / 2; ++bin) {
            const float hertz = static_cast<float>(bin) * kSampleRate / kSpectrumFrames;
            // Each band reaches about 1.262 times as high as the one before; 1000 Hz falls in band
            // 12. `floor` matters just below 60 Hz: a plain cast would turn -0.5 into 0 and count
            // rumble in the lowest band.
            const int band = static_cast<int>(std::floor(std::log(hertz / kLowestBand) / std::log(bandRatio)));
            if (band >= 0 && band < kBands)
                power[band] += std::norm(values[bin]);
        }
        std::vector<float>& bands = _frames.emplace_back(kBands);
        for (int band = 0; band < kBands; ++band) {
            bands[band] = Decibels(power[band]);
            loudest = std::max(loudest, bands[band]);
        }
    }
    // Levels count from the clip's own loudest band, so its volume drops out of the comparison.
    for (std::vector<float>& bands : _frames) {
        for (float& band : bands)
            band = std::max(band - loudest, -kRange);
    }
}

float Spectrogram::DifferenceFrom(const Spectrogram& other) const {
    const std::vector<float> silence(kBands, -kRange);
    double difference = 0;
    size_t sounding = 0;
    for (size_t frame = 0; frame < std::max(_frames.size(), other._frames.size()); ++frame) {
        // Past its end the shorter clip counts as silent, so a difference in length tells too.
        const std::vector<float>& mine = frame < _frames.size() ? _frames[frame] : silence;
        const std::vector<float>& theirs = frame < other._frames.size() ? other._frames[frame] : silence;
        for (int band = 0; band < kBands; ++band) {
            // Bands at the floor in both are skipped, or shared silence would dilute the mean:
            // differences of 6 and 0 would give 3 in place of 6.
            if (std::max(mine[band], theirs[band]) > -kRange) {
                difference += std::abs(mine[band] - theirs[band]);
                ++sounding;
            }
        }
    }
    return sounding > 0 ? static_cast<float>(difference / sounding) : 0;
}

// Expects 16-bit stereo right after a 44-byte header; apart from the opening mark, no header field
// is read. A leftover odd sample is dropped.
Track DecodeWav(std::string_view bytes) {
    if (bytes.size() < kWavHeaderBytes || !bytes.starts_with("RIFF"))
        throw std::runtime_error("not a WAV file");
    std::vector<int16_t> samples((bytes.size() - kWavHeaderBytes) / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data() + kWavHeaderBytes, samples.size() * sizeof(int16_t));
    Track track(samples.size() / 2);
    for (size_t i = 0; i < track.size(); ++i)
        track[i] = glm::vec2(samples[2 * i], samples[2 * i + 1]) / static_cast<float>(INT16_MAX);
    return track;
}

} // namespace wf::bake
