// Makes the letters of its node's label jump one after another, like a wave through a crowd.
#pragma once

#include "engine/widgets/label.h"

namespace wf {

struct TweenTMPWaveConfigs {
    /// Of one letter's jump, up and down.
    float Duration = 0.5f;
    float WaveHeight = 6;
    float CharacterInterval = 0.07f;
    /// The pause between two waves.
    float WaveInterval = 3;
    Ease EaseType = Ease::Linear;
    bool Loop = true;
    bool PlayOnAwake = true;
};

/// Attributes: waveSeconds, waveHeight, characterInterval, waveInterval, ease, loop, playOnAwake.
class TweenTMPWave final : public Component {
public:
    /// At the end of every wave.
    Event<> OnAnimationComplete;

    /// Starts afresh. `onComplete` too is called at the end of every wave.
    void PlayAnimation(Action onComplete = nullptr);
    void StopAnimation();
    /// During a wave, not in the pause after it.
    bool IsPlaying() const { return _sequence.IsActive(); }

    const TweenTMPWaveConfigs& Configs() const { return _configs; }
    /// A wave that is playing starts again with the new values.
    void SetConfigs(const TweenTMPWaveConfigs& configs);

private:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override { _resumesWhenShown = _configs.PlayOnAwake; }
    void OnEnable() override;
    void OnDisable() override;
    Task<> Run(int framesToWait, Action onComplete);
    /// Empty when there is nothing to move.
    Tween StartWave();

    TweenTMPWaveConfigs _configs;
    Task<> _routine;
    Tween _sequence;
    bool _resumesWhenShown = false;
};

} // namespace wf
