// Sound. Clips are the .wav and .ogg files of the asset folder's audio/, by name, read when they are first played.
//
// Until the device is opened, and for good on a machine that has none, everything here works and nothing is heard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wf {

/// A clip lives as long as the game.
struct AudioClip {
    std::string name;
    std::string path;

    /// Null when there is none.
    static const AudioClip* Find(std::string_view name);
    static std::vector<const AudioClip*> All();
};

namespace AudioDevice {
/// False when there is no sound device.
bool Open();
void Close();
/// Holds everything that is playing, while the game is in the background.
void SetPaused(bool paused);
} // namespace AudioDevice

/// Plays one sound effect at a time. Each source has a mixer channel of its own.
class AudioSource {
public:
    explicit AudioSource(int channel) : _channel(channel) {}

    /// The volume runs from 0 to 1.
    void Play(const AudioClip& clip, float volume);
    bool IsPlaying() const;
    /// A muted sound plays on unheard.
    void SetMuted(bool muted);

private:
    void ApplyVolume() const;

    int _channel;
    float _volume = 1;
    bool _isMuted = false;
};

/// Streams one clip in a loop. The device has room for one of these.
class MusicSource {
public:
    /// From the beginning.
    void Play(const AudioClip& clip, float volume);
    void SetMuted(bool muted);

private:
    void ApplyVolume() const;

    float _volume = 1;
    bool _isMuted = false;
};

} // namespace wf
