/*
 * Lifts the visible letters of a label in staggered jumps. Run is the loop: it waits for the
 * sequence that StartWave builds, reports its end and pauses before the next. _routine spans the
 * whole run, pauses included, and _sequence only the current wave. _resumesWhenShown carries a run
 * over the time its node is hidden.
 */
#include "ui/effects/tween_tmp_wave.h"

#include "engine/base/log.h"
#include "engine/scene/attributes.h"

namespace wf {

void TweenTMPWave::Configure(const Attributes& attributes) {
    attributes.Read("waveSeconds", _configs.Duration);
    attributes.Read("waveHeight", _configs.WaveHeight);
    attributes.Read("characterInterval", _configs.CharacterInterval);
    attributes.Read("waveInterval", _configs.WaveInterval);
    attributes.Read("ease", _configs.EaseType);
    attributes.Read("loop", _configs.Loop);
    attributes.Read("playOnAwake", _configs.PlayOnAwake);
}

void TweenTMPWave::OnEnable() {
    if (_resumesWhenShown) // A frame later, when its screen has filled the label.
        _routine = Run(1, nullptr);
}

void TweenTMPWave::OnDisable() {
    // Must be read before StopAnimation ends the routine. A pause between waves counts as running
    // too.
    _resumesWhenShown = _routine.IsRunning();
    StopAnimation();
}

void TweenTMPWave::PlayAnimation(Action onComplete) {
    StopAnimation();
    _routine = Run(0, std::move(onComplete));
}

void TweenTMPWave::StopAnimation() {
    _routine.Stop();
    _sequence.Kill();
    // Letters caught in mid-jump would otherwise stay lifted.
    if (Label* label = GetNode().Get<Label>())
        label->ClearCharacterOffsets();
}

void TweenTMPWave::SetConfigs(const TweenTMPWaveConfigs& configs) {
    _configs = configs;
    // In a pause nothing restarts; the next wave picks up the new values.
    if (IsPlaying())
        PlayAnimation();
}

Task<> TweenTMPWave::Run(int framesToWait, Action onComplete) {
    co_await Frames(framesToWait);
    // An empty tween from StartWave ends the run, even with Loop set.
    while ((_sequence = StartWave()).IsActive()) {
        co_await _sequence;
        OnAnimationComplete();
        if (onComplete)
            onComplete();
        if (!_configs.Loop)
            break;
        co_await RealSeconds(_configs.WaveInterval);
    }
}

Tween TweenTMPWave::StartWave() {
    Label* label = GetNode().Get<Label>();
    if (!label || label->Text().empty()) {
        Log::Warning("[TweenTMPWave] The label of {} is missing or empty.", GetNode().Name());
        return {};
    }
    const auto& characters = label->GetLayout().characters;
    const Tween wave = Tween::Sequence(this);
    int visible = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (!characters[i].IsVisible())
            continue;
        const auto lift = [label, i](float height) { label->SetCharacterOffset(i, {0, height}); };
        // Counting only visible letters keeps spaces from leaving a gap. By default the third one
        // starts at 0.14 seconds, peaks at 0.39 and lands at 0.64.
        const float start = _configs.CharacterInterval * visible++, half = _configs.Duration / 2;
        wave.Insert(start, Tween::Value(label, 0.0f, _configs.WaveHeight, half, lift).SetEase(_configs.EaseType))
            .Insert(start + half,
                    Tween::Value(label, _configs.WaveHeight, 0.0f, half, lift).SetEase(_configs.EaseType));
    }
    if (visible > 0)
        return wave;
    Log::Warning("{}", characters.empty() ? "텍스트에 표시할 문자가 없습니다." : "표시할 글자가 없습니다.");
    return {};
}

} // namespace wf
