/*
 * Finishing steps for a stereo track, from laying parts over one another to the bytes of a file.
 * The steps change the track in place, and EncodeWav only reads it. Sums may pass full scale while
 * parts are mixed, since frames are floats. SetLoudness brings the peak down to its ceiling,
 * whereas EncodeWav cuts off whatever still exceeds full scale.
 */
#include "bake/sound/track.h"

#include "bake/sound/hearing.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wf::bake {
namespace {

constexpr float kCeiling = 0.8f;
constexpr float kSilence = 0.002f;
constexpr double kFadeSeconds = 0.02;

float Peak(glm::vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

template <class T>
void Put(std::string& bytes, T value) {
    // Low byte first, as WAV wants it, whatever the machine's own order.
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

void Mix(Track& track, const Track& part, double seconds, float gain) {
    const size_t start = FramesIn(seconds);
    track.resize(std::max(track.size(), start + part.size()), glm::vec2(0));
    for (size_t i = 0; i < part.size(); ++i)
        track[start + i] += part[i] * gain;
}

void SetLoudness(Track& track, float decibels, double windowSeconds) {
    float peak = 0;
    for (const glm::vec2 frame : track)
        peak = std::max(peak, Peak(frame));
    // Silence stays as it is, and the division by the peak below needs this.
    if (peak == 0)
        return;
    // Decibels become a factor: 6 dB too quiet gives about 2. A peak of 0.5 allows at most 1.6, so
    // the ceiling wins.
    const double gain =
        std::min<double>(std::pow(10, (decibels - Loudness(track, windowSeconds)) / 20), kCeiling / peak);
    for (glm::vec2& frame : track)
        frame *= gain;
}

void TrimEnd(Track& track) {
    while (!track.empty() && Peak(track.back()) < kSilence)
        track.pop_back();
    const size_t fade = std::min(FramesIn(kFadeSeconds), track.size());
    // Counts back from the last frame, which becomes exactly 0.
    for (size_t i = 0; i < fade; ++i)
        track[track.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void CloseLoop(Track& track, double seconds) {
    const size_t length = FramesIn(seconds);
    // A long tail wraps more than once: with a loop of 100 frames, frame 250 lands on 50.
    for (size_t i = length; i < track.size(); ++i)
        track[i % length] += track[i];
    track.resize(length, glm::vec2(0));
}

std::string EncodeWav(const Track& track) {
    constexpr uint16_t kPcm = 1, kChannels = 2, kBits = 16, kFrameBytes = 4;
    const auto dataBytes = static_cast<uint32_t>(track.size() * kFrameBytes);
    std::string bytes = "RIFF";
    // All that follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data header,
    // then the samples.
    Put<uint32_t>(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    Put<uint32_t>(bytes, 16);
    Put(bytes, kPcm);
    Put(bytes, kChannels);
    Put<uint32_t>(bytes, kSampleRate);
    Put<uint32_t>(bytes, kSampleRate * kFrameBytes);
    Put(bytes, kFrameBytes);
    Put(bytes, kBits);
    bytes += "data";
    Put(bytes, dataBytes);
    for (const glm::vec2 frame : track) {
        for (const float sample : {frame.x, frame.y})
            Put(bytes, static_cast<int16_t>(std::lround(glm::clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
    }
    return bytes;
}

} // namespace wf::bake
