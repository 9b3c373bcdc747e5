// Plays music and sound effects, and keeps the three switches of the settings screen. The level editor is silent.
#pragma once

#include "core/audio/sounds.h"
#include "core/manager.h"
#include "engine/audio/audio.h"

#include <map>

namespace wf {

class AudioManager : public ContentManager {
public:
    /// The shortest time between two starts of one effect, so that ten coins in a frame are not ten times as loud.
    static constexpr float MinPlayInterval = 0.033f;

    bool Initialize() override;

    /// A track that is already playing goes on, unless `replay`.
    void PlayBGM(BGM bgm, float volume = 1, bool replay = false);
    void PlaySFX(SFX sfx, float volume = 1);

    /// Music that is switched off plays on unheard.
    bool OnBGM() const { return _onBGM; }
    void SetOnBGM(bool on);
    bool OnSFX() const { return _onSFX; }
    void SetOnSFX(bool on);
    bool OnHaptic() const { return _onHaptic; }
    void SetOnHaptic(bool on);

private:
    AudioSource& IdleSource();

    bool _onBGM = true;
    bool _onSFX = true;
    bool _onHaptic = true;
    BGM _currentBGM = BGM::None;
    MusicSource _bgmSource;
    std::vector<AudioSource> _sources;
    std::map<SFX, double> _lastSFXPlayTimes;
};

} // namespace wf
