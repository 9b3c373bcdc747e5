// The baked sounds, as the game finds them, and as a listener would hear them.
#include "bake/sound/hearing.h"
#include "core/audio/sounds.h"
#include "engine/audio/audio.h"
#include "engine/base/asset_files.h"

#include <gtest/gtest.h>

#include <map>

namespace wf {
namespace {

// As the baker measures them (see docs/sound.md).
constexpr double kEffectWindow = 0.12, kMusicWindow = 3;
/// Short of full scale, so that no peak clips on its way to the loudspeaker.
constexpr float kHighestPeak = -1.5f;
/// The effects' levels differ by design, from the soft tick of a button to the bang of a bomb, but no more.
constexpr float kSoftestEffect = -21, kLoudestEffect = -9.5f;
/// Decibels apart in pitch and time. The variants of one moment (DropCat00 to DropCat02) may come closer.
constexpr float kDifferentMoments = 9, kVariants = 6;

bake::Track Clip(const std::string& name) {
    const AudioClip* clip = AudioClip::Find(name);
    return clip ? bake::DecodeWav(ReadAssetFile(clip->path).value()) : bake::Track{};
}

std::string MomentOf(std::string_view effect) {
    return std::string(effect.substr(0, effect.find_last_not_of("0123456789") + 1));
}

TEST(Sounds, EveryEffectIsItsOwnEvenlyLoudAndUnclipped) {
    std::map<std::string, bake::Spectrogram> heard;
    for (const SFX effect : std::span(EnumValues<SFX>()).subspan(1)) {
        const std::string name = fmt::format("SFX_{}", effect);
        SCOPED_TRACE(name);
        const bake::Track track = Clip(name);
        ASSERT_FALSE(track.empty());
        EXPECT_LT(bake::PeakDecibels(track), kHighestPeak);
        EXPECT_GE(bake::Loudness(track, kEffectWindow), kSoftestEffect);
        EXPECT_LE(bake::Loudness(track, kEffectWindow), kLoudestEffect);
        EXPECT_LT(track.size(), bake::FramesIn(5));
        heard.emplace(name, bake::Spectrogram(track));
    }
    for (const auto& [name, spectrogram] : heard) {
        for (const auto& [other, otherSpectrogram] : heard) {
            if (name < other) {
                SCOPED_TRACE(name + " and " + other);
                EXPECT_GT(spectrogram.DifferenceFrom(otherSpectrogram),
                          MomentOf(name) == MomentOf(other) ? kVariants : kDifferentMoments);
            }
        }
    }
}

TEST(Sounds, EveryTuneIsLongEvenlyLoudAndLoopsWithoutAClick) {
    std::vector<float> loudness;
    for (const BGM tune : std::span(EnumValues<BGM>()).subspan(1)) {
        SCOPED_TRACE(NameOf(tune));
        const bake::Track track = Clip(fmt::format("BGM_{}", tune));
        ASSERT_GE(track.size(), bake::FramesIn(30));
        EXPECT_LT(bake::PeakDecibels(track), kHighestPeak);
        loudness.push_back(bake::Loudness(track, kMusicWindow));
        const bake::Seam seam = bake::SeamOf(track);
        EXPECT_LT(seam.step, 0.01f);
        EXPECT_LT(seam.click, 0);
    }
    EXPECT_LT(std::ranges::max(loudness) - std::ranges::min(loudness), 1);
}

} // namespace
} // namespace wf
