/*
 * Plays a clip of known samples through SDL's file-writing driver and judges the result by the
 * bytes that reach the file. The driver is chosen through environment variables, so these must be
 * set before AudioDevice::Open. The device writes while the test runs, which is why the tests poll
 * the file's size.
 */
#include "core/core_test.h"
#include "engine/audio/audio.h"

#include <thread>

namespace wf {
namespace {

/// SDL's "disk" device writes what it would play into a file.
class EngineAudio : public CoreTest {
protected:
    // The members are declared further down but are already built when this body runs, so both
    // paths can be used.
    EngineAudio() {
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // A twentieth of a second at one level: 16 bits, stereo, 44.1 kHz.
        const uint32_t header[]{0x46464952, 36 + 8820, 0x45564157, 0x20746D66, 16,  0x00020001,
                                44100,      176400,    0x00100004, 0x61746164, 8820};
        // Each pair of 0x20 bytes makes one sample of 0x2020, the level the volume tests reckon
        // with. The 8820 in the header must match the length of this body.
        Files::WriteAtomic(hum.path,
                           std::string(reinterpret_cast<const char*>(header), sizeof header) + std::string(8820, 0x20));
    }

    /// The loudest sample that was played.
    int Peak(const std::function<void()>& play) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        EXPECT_TRUE(AudioDevice::Open());
        play();
        // Waits for 40,000 bytes beyond what was there after play(), well over the clip's 8,820,
        // so the sound is in the file before the device closes.
        const size_t enough = Files::Read(output).size() + 40'000;
        while (Files::Read(output).size() < enough)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        AudioDevice::Close();
        const std::string bytes = Files::Read(output);
        // A plain maximum is enough, with no absolute value, because the clip has only positive
        // samples.
        return std::ranges::max(std::span(reinterpret_cast<const int16_t*>(bytes.data()), bytes.size() / 2));
    }

    const AudioClip hum{"Hum", Files::DataPath("Hum.wav")};
    AudioSource effect{20};
    MusicSource music;
    const std::string output = Files::DataPath("output.raw");
};

TEST_F(EngineAudio, ClipsReachTheDeviceAtTheirVolume) {
    // Half of 0x2020 is 0x1010. The peak is taken over the whole file, so the silent case also
    // relies on each opening starting the file anew.
    EXPECT_EQ(Peak([&] { effect.Play(hum, 0.5f); }), 0x1010);
    EXPECT_EQ(Peak([&] { music.Play(hum, 1); }), 0x2020);
    music.SetMuted(true);
    EXPECT_EQ(Peak([&] { music.Play(hum, 1); }), 0);
}

TEST_F(EngineAudio, APausedDeviceStandsStillAndStillCloses) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    ASSERT_TRUE(AudioDevice::Open());
    // Polls for up to 200 times 10 ms, about two seconds, so a device that stands still fails the
    // test instead of hanging it.
    const auto waitForMore = [&](size_t bytes) {
        for (int tries = 0; tries < 200 && Files::Read(output).size() <= bytes; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Files::Read(output).size() > bytes;
    };
    // The device must be seen writing first, or an unchanged size after the pause would prove
    // nothing.
    ASSERT_TRUE(waitForMore(0));
    AudioDevice::SetPaused(true);
    const size_t paused = Files::Read(output).size();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Files::Read(output).size(), paused) << "the device went on in the background";
    AudioDevice::SetPaused(false);
    EXPECT_TRUE(waitForMore(paused));
    // Closing while paused must still return, though the device is no longer moving.
    AudioDevice::SetPaused(true);
    AudioDevice::Close();
}

TEST_F(EngineAudio, NoDeviceIsNoError) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(AudioDevice::Open());
    effect.Play(hum, 1);
    music.Play(hum, 1);
    EXPECT_FALSE(effect.IsPlaying());
}

} // namespace
} // namespace wf
