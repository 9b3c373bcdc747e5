// What a listener would say of a clip: how loud it is, how near it comes to clipping, whether it loops without a click
// and how much it sounds like another.
#pragma once

#include "bake/sound/track.h"

#include <string_view>

namespace wf::bake {

/// Of full scale; silence is -inf.
float PeakDecibels(const Track& track);
float RmsDecibels(const Track& track);

/// The loudest stretch of `windowSeconds`, weighted as the ear weighs pitch (the broadcasters' K curve), in decibels
/// of full scale: a full-scale tone of 1 kHz in both ears is about 0. A clip shorter than the window counts as that
/// much softer, as a short sound is heard.
float Loudness(const Track& track, double windowSeconds);

/// How the end of a loop runs into its start.
struct Seam {
    /// From the last frame to the first, as a share of full scale.
    float step = 0;
    /// The sharpest bend of the wave at the seam against the sharpest within 10 ms on either side of it, in
    /// decibels: a click stands out above 0.
    float click = 0;
};
Seam SeamOf(const Track& track);

/// Loudness in pitch bands, step by step in time.
class Spectrogram {
public:
    explicit Spectrogram(const Track& track);

    /// The mean difference, in decibels, where either of them sounds: 0 for the same sound, above 10 for sounds
    /// that no one would mistake for each other.
    float DifferenceFrom(const Spectrogram& other) const;

private:
    std::vector<std::vector<float>> _frames;
};

/// The WAV files that `EncodeWav` writes.
Track DecodeWav(std::string_view bytes);

} // namespace wf::bake
