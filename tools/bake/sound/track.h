// A stretch of stereo sound while it is being made.
#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace wf::bake {

inline constexpr int kSampleRate = 44100;

/// Left in x, right in y; full scale is 1.
using Track = std::vector<glm::vec2>;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

/// Adds `part` from a moment on, making the track longer if need be.
void Mix(Track& track, const Track& part, double seconds, float gain);
/// Scales it so that its loudest stretch of `windowSeconds` is this loud to the ear (see `Loudness`), or as near as it
/// can come without clipping.
void SetLoudness(Track& track, float decibels, double windowSeconds);
/// Cuts the silence off its end, and fades what is left so that it stops without a click.
void TrimEnd(Track& track);
/// Folds what rings on past the end of a loop back over its start, so that the seam cannot be heard.
void CloseLoop(Track& track, double seconds);
/// A 16-bit WAV file.
std::string EncodeWav(const Track& track);

} // namespace wf::bake
