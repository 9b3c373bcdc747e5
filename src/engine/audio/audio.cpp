#include "engine/audio/audio.h"

#include "engine/base/asset_files.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <memory>

namespace wf {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// About 23 ms, so that a tap and its sound feel like one thing.
constexpr int kBufferFrames = 1024;
constexpr int kLoopForever = -1;
constexpr int kAllChannels = -1;
/// More than any process opens.
constexpr SDL_AudioDeviceID kMostDeviceIds = 16;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

/// The mixer does not say which device it opened, but it is the only one that the game opens.
SDL_AudioDeviceID MixerDevice() {
    for (SDL_AudioDeviceID id = 1; id <= kMostDeviceIds; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    }
    return 0;
}

/// The open device, and what has been read for it.
struct Device {
    SDL_AudioDeviceID id = 0;
    /// Its thread waits at the lock for as long as the game is in the background.
    bool isHeld = false;
    std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, Free>> chunks;
    std::unique_ptr<Mix_Music, Free> music;
};

std::optional<Device> gDevice;

const std::map<std::string, AudioClip, std::less<>>& Clips() {
    static const auto clips = [] {
        std::map<std::string, AudioClip, std::less<>> found;
        for (const char* extension : {".wav", ".ogg"}) {
            for (const std::string& path : ListAssetFiles("audio", extension)) {
                const std::string name = std::filesystem::path(path).stem();
                found[name] = {name, path};
            }
        }
        return found;
    }();
    return clips;
}

template <class T>
T* Checked(T* loaded, const AudioClip& clip) {
    if (!loaded)
        Log::Error("[Audio] Cannot read {}: {}", clip.path, Mix_GetError());
    return loaded;
}

Mix_Chunk* ChunkOf(const AudioClip& clip) {
    const auto [entry, isNew] = gDevice->chunks.try_emplace(&clip);
    if (isNew)
        entry->second.reset(Checked(Mix_LoadWAV(clip.path.c_str()), clip));
    return entry->second.get();
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Left to itself, ALSA greets a machine without a sound card with a page of errors.
void HushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
}

int MixerVolume(float volume, bool isMuted) {
    return isMuted ? 0 : RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

} // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
    const auto found = Clips().find(name);
    return found != Clips().end() ? &found->second : nullptr;
}

std::vector<const AudioClip*> AudioClip::All() {
    std::vector<const AudioClip*> all;
    for (const auto& [name, clip] : Clips())
        all.push_back(&clip);
    return all;
}

bool AudioDevice::Open() {
    HushAlsa();
    if (!gDevice && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0)
        gDevice.emplace(Device{.id = MixerDevice()});
    if (!gDevice) {
        Log::Info("[Audio] Playing without sound: {}", Mix_GetError());
        // Or SDL would go on looking for a sound card to appear, several times a second.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return gDevice.has_value();
}

void AudioDevice::Close() {
    if (!gDevice)
        return;
    SetPaused(false); // closing waits for the device's thread
    gDevice.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    if (!gDevice)
        return;
    if (paused) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
    // A paused device hands the sound card silence some forty times a second; held at its lock, it sleeps instead.
    if (!gDevice->id || paused == gDevice->isHeld)
        return;
    gDevice->isHeld = paused;
    if (paused) {
        SDL_PauseAudioDevice(gDevice->id, 1);
        SDL_LockAudioDevice(gDevice->id);
    } else {
        SDL_UnlockAudioDevice(gDevice->id);
        SDL_PauseAudioDevice(gDevice->id, 0);
    }
}

void AudioSource::Play(const AudioClip& clip, float volume) {
    _volume = volume;
    Mix_Chunk* chunk = gDevice ? ChunkOf(clip) : nullptr;
    if (!chunk)
        return;
    if (Mix_AllocateChannels(-1) <= _channel)
        Mix_AllocateChannels(_channel + 1);
    ApplyVolume();
    Mix_PlayChannel(_channel, chunk, 0);
}

bool AudioSource::IsPlaying() const {
    return gDevice && _channel < Mix_AllocateChannels(-1) && Mix_Playing(_channel);
}

void AudioSource::SetMuted(bool muted) {
    _isMuted = muted;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const {
    if (gDevice)
        Mix_Volume(_channel, MixerVolume(_volume, _isMuted));
}

void MusicSource::Play(const AudioClip& clip, float volume) {
    _volume = volume;
    if (!gDevice)
        return;
    gDevice->music.reset(Checked(Mix_LoadMUS(clip.path.c_str()), clip));
    ApplyVolume();
    if (gDevice->music)
        Mix_PlayMusic(gDevice->music.get(), kLoopForever);
}

void MusicSource::SetMuted(bool muted) {
    _isMuted = muted;
    ApplyVolume();
}

void MusicSource::ApplyVolume() const {
    if (gDevice)
        Mix_VolumeMusic(MixerVolume(_volume, _isMuted));
}

} // namespace wf
