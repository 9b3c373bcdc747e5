// The baked sounds, as the game finds them.
#include "core/audio/sounds.h"
#include "engine/audio/audio.h"
#include "engine/base/asset_files.h"

#include <gtest/gtest.h>

#include <set>

namespace wf {
namespace {

constexpr size_t kHeaderBytes = 44;
constexpr size_t kSamplesPerSecond = 2 * 44100;

/// Left and right in turn; empty when the clip is missing.
std::vector<int16_t> Samples(const std::string& name) {
    const AudioClip* clip = AudioClip::Find(name);
    const std::string bytes = clip ? ReadAssetFile(clip->path).value().substr(kHeaderBytes) : "";
    std::vector<int16_t> samples(bytes.size() / 2);
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(samples.data()));
    return samples;
}

int Peak(const std::vector<int16_t>& samples) {
    return std::max<int>(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(Sounds, EveryEffectIsItsOwnAudibleAndUnclipped) {
    std::set<std::vector<int16_t>> heard;
    for (const SFX effect : std::span(EnumValues<SFX>()).subspan(1)) {
        SCOPED_TRACE(NameOf(effect));
        const std::vector<int16_t> samples = Samples(fmt::format("SFX_{}", effect));
        ASSERT_FALSE(samples.empty());
        EXPECT_GT(Peak(samples), 3000);
        EXPECT_LT(Peak(samples), 30000);
        EXPECT_LT(samples.size(), 5 * kSamplesPerSecond);
        EXPECT_TRUE(heard.insert(samples).second);
    }
}

TEST(Sounds, EveryTuneIsLongAndLoopsWithoutAClick) {
    for (const BGM tune : std::span(EnumValues<BGM>()).subspan(1)) {
        SCOPED_TRACE(NameOf(tune));
        const std::vector<int16_t> samples = Samples(fmt::format("BGM_{}", tune));
        ASSERT_GE(samples.size(), 30 * kSamplesPerSecond);
        EXPECT_LT(Peak(samples), 30000);
        EXPECT_LT(std::abs(samples[0] - samples[samples.size() - 2]), 300);
    }
}

} // namespace
} // namespace wf
