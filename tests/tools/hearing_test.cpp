#include "bake/sound/hearing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace wf::bake {
namespace {

Track Tone(float hertz, float amplitude, double seconds) {
    Track track(FramesIn(seconds));
    for (size_t i = 0; i < track.size(); ++i)
        track[i] = glm::vec2(amplitude * std::sin(2 * std::numbers::pi * hertz * i / kSampleRate));
    return track;
}

TEST(Hearing, WeighsPitchAsTheEarDoes) {
    const struct {
        float hertz, amplitude;
        float loudness;
    } cases[] = {
        {1000, 1, 0},    {1000, 0.5f, -6}, // the reference, and half of it
        {100, 1, -1.9f},                   // a bass note comes through a little softer
        {5000, 1, 3.3f},                   // the head brings out the high notes
        {20, 1, -14},                      // and rumble is hardly heard
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hertz);
        EXPECT_NEAR(Loudness(Tone(c.hertz, c.amplitude, 1), 0.4), c.loudness, 0.3);
        EXPECT_NEAR(PeakDecibels(Tone(c.hertz, c.amplitude, 1)), 20 * std::log10(c.amplitude), 0.01);
    }
    // A tenth of the window is as loud as a tenth of the power.
    EXPECT_NEAR(Loudness(Tone(1000, 1, 0.04), 0.4), -10, 0.3);
    EXPECT_NEAR(RmsDecibels(Tone(1000, 1, 1)), -3, 0.02);
}

TEST(Hearing, FindsAClickAtTheSeamOfALoop) {
    // 441 cycles of 441 Hz fill a second exactly, so the loop runs on smoothly; a second and a bit ends mid-cycle.
    const Seam smooth = SeamOf(Tone(441, 0.5f, 1));
    EXPECT_NEAR(smooth.step, 0.5f * 2 * std::numbers::pi * 441 / kSampleRate, 0.001f); // as from any frame to the next
    EXPECT_LT(smooth.click, 0);
    const Seam broken = SeamOf(Tone(441, 0.5f, 1.0005));
    EXPECT_GT(broken.step, 0.3f);
    EXPECT_GT(broken.click, 10);
}

TEST(Hearing, TellsSoundsApart) {
    const Spectrogram low(Tone(300, 0.5f, 0.3)), high(Tone(2500, 0.5f, 0.3)), longer(Tone(300, 0.5f, 0.6));
    EXPECT_EQ(low.DifferenceFrom(Spectrogram(Tone(300, 0.5f, 0.3))), 0);
    EXPECT_NEAR(low.DifferenceFrom(Spectrogram(Tone(300, 0.1f, 0.3))), 0, 0.5f); // loudness aside
    EXPECT_GT(low.DifferenceFrom(high), 20);
    EXPECT_GT(low.DifferenceFrom(longer), 10);
}

TEST(Hearing, ReadsBackWhatItWrote) {
    const Track tone = Tone(440, 0.5f, 0.1);
    const Track read = DecodeWav(EncodeWav(tone));
    ASSERT_EQ(read.size(), tone.size());
    for (size_t i = 0; i < tone.size(); ++i)
        EXPECT_NEAR(read[i].x, tone[i].x, 1e-4f);
    EXPECT_THROW(DecodeWav("not a sound"), std::runtime_error);
}

} // namespace
} // namespace wf::bake
