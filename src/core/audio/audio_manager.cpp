/*
 * Starts music on one source of its own and effects on a pool of sources that grows on demand.
 * Initialize passes the stored switches through the same setters that the settings use, so the
 * flags, the muting and the haptic module agree from the start. Both play methods fetch their clip
 * by name through RequestClip and do nothing more when it is missing.
 */
#include "core/audio/audio_manager.h"

#include "core/audio/haptic.h"
#include "core/def.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "core/scenes/scene_manager_ex.h"
#include "engine/base/frame_clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "platform/services/call_log.h"
#include "platform/settings.h"

namespace wf {
namespace {

bool ReadSwitch(std::string_view key) {
    // A switch that was never stored counts as on; a stored value other than 1 counts as off.
    return Settings::GetInt(key, 1) == 1;
}

const AudioClip* RequestClip(std::string_view call, const std::string& name, float volume) {
    // Recorded before the lookup, so a request for a missing clip is in the log too.
    CallLog::Record("audio", call, {{"clip", name}, {"volume", volume}});
    const AudioClip* clip = Main::Resource().TryGet<AudioClip>(name);
    if (!clip)
        Log::Error("[AudioManager] {}({}): Not found AudioClip.", call, name);
    return clip;
}

} // namespace

bool AudioManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    SetOnBGM(ReadSwitch(Def::PREFSKEY_SETTINGS_BGM));
    SetOnSFX(ReadSwitch(Def::PREFSKEY_SETTINGS_SFX));
    SetOnHaptic(ReadSwitch(Def::PREFSKEY_SETTINGS_HAPTIC));
    return true;
}

void AudioManager::PlayBGM(BGM bgm, float volume, bool replay) {
    if (Main::Scene().IsEditorScene() || bgm == BGM::None || (bgm == _currentBGM && !replay))
        return;
    _currentBGM = bgm;
    if (const AudioClip* clip = RequestClip("PlayBGM", fmt::format("BGM_{}", bgm), volume))
        _bgmSource.Play(*clip, volume);
}

void AudioManager::PlaySFX(SFX sfx, float volume) {
    if (Main::Scene().IsEditorScene() || sfx == SFX::None || !_onSFX)
        return;
    // try_emplace also tells whether the effect is new. A new entry holds time 0, which must not
    // be compared, or an effect asked for in the clock's first 33 milliseconds would be dropped.
    const auto [last, isFirst] = _lastSFXPlayTimes.try_emplace(sfx);
    // After a start at 1.000, a call at 1.020 is dropped and one at 1.040 plays. Dropped calls
    // leave the noted time alone, so a steady stream is thinned out, not silenced.
    if (!isFirst && FrameClock::Now() - last->second < MinPlayInterval)
        return;
    last->second = FrameClock::Now();
    if (const AudioClip* clip = RequestClip("PlaySFX", fmt::format("SFX_{}", sfx), volume))
        IdleSource().Play(*clip, volume);
}

void AudioManager::SetOnBGM(bool on) {
    _onBGM = on;
    _bgmSource.SetMuted(!on);
    Settings::SetInt(Def::PREFSKEY_SETTINGS_BGM, on);
}

void AudioManager::SetOnSFX(bool on) {
    _onSFX = on;
    for (AudioSource& source : _sources)
        source.SetMuted(!on);
    Settings::SetInt(Def::PREFSKEY_SETTINGS_SFX, on);
    Settings::Save();
}

void AudioManager::SetOnHaptic(bool on) {
    _onHaptic = on;
    Settings::SetInt(Def::PREFSKEY_SETTINGS_HAPTIC, on);
    Haptic::SetUsing(on); // This saves the settings.
}

AudioSource& AudioManager::IdleSource() {
    const auto idle = std::ranges::find(_sources, false, &AudioSource::IsPlaying);
    // A new source needs no muting, as PlaySFX gets here only with effects on. Use the reference
    // at once: a later growth of the vector may move the sources.
    return idle != _sources.end() ? *idle : _sources.emplace_back(static_cast<int>(_sources.size()));
}

} // namespace wf
