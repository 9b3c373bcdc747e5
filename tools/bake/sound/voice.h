// A small synthesiser for what no instrument plays: pops, whooshes, cracks and meows.
#pragma once

#include "bake/sound/track.h"

#include <cstdint>

namespace wf::bake {

enum class Wave { Sine, Triangle, Saw, Noise };

/// Frequencies at even steps of a voice's length, in hertz. It glides from each to the next.
using Glide = std::vector<float>;

struct Voice {
    Wave wave = Wave::Sine;
    float seconds = 0.2f;
    Glide pitch{440};
    /// Resonances through which it sounds, side by side. Two or three of them make a vowel.
    std::vector<Glide> bands;
    float sharpness = 2;
    float attack = 0.004f;
    /// How it dies away after the attack: 1 is evenly, more is like something struck, less is held.
    float decay = 2;
    /// As a share of the pitch, and how often a second.
    float vibrato = 0;
    float vibratoRate = 7;
    uint32_t seed = 1;
};

/// Its peak is 1.
Track Synthesise(const Voice& voice);

} // namespace wf::bake
