/*
 * Fills one floor's gauge from two readings of the same record: the stored climb, and the display
 * value that lags behind it until an animation has run. Set must come first, since it reads the
 * levels of this floor and the next, from which the other methods work. LevelUp and LevelDown are
 * coroutines that move the slider and sync the display value only afterwards, so whatever reads it
 * meanwhile still sees the old climb.
 */
#include "events/progression/sky_catsle/tower/ui_sky_catsle_progress.h"

#include "core/audio/audio_manager.h"
#include "core/main.h"
#include "engine/particles/particles.h"
#include "engine/widgets/controls/slider.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/sky_catsle/sky_catsle_sprite.h"
#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"

#include <algorithm>

namespace wf {

void UI_SkyCatsleProgress::Initialize() {
    _txtLevel = Need<UI_Text>("txtLevel");
    _txtProgress = Need<UI_Text>("txtProgress");
    _slider = Need<Slider>("LevelSlider");
    _imgLevelBox = Need<UI_Image>("imgLevelBox");
    _imgCurrentProgress = Need<UI_Image>("imgCurrentProgress");
    _sliderBackground = Need<UI_Image>("LevelSlider/Background");
    _sliderFill = Need<UI_Image>("LevelSlider/Fill");
    _starBurst = Need<Particles>("StarBurst");
}

void UI_SkyCatsleProgress::Set(uint8_t key) {
    SkyCatsleManager& castle = Main::SkyCatsle();
    _key = key;
    Node& slider = _slider->GetNode();
    slider.SetActive(true);
    _sliderBackground->SetSprite(SkyCatsleSprite::Get(SkyCatsleSprite::GetGaugeSpriteKey(1)));
    _sliderFill->SetSprite(SkyCatsleSprite::Get(SkyCatsleSprite::GetGaugeSpriteKey(2)));
    _imgCurrentProgress->SetSprite(SkyCatsleSprite::Get(SkyCatsleSprite::GetGaugeSpriteKey(3)));
    _imgCurrentProgress->SetShown(false);

    const SkyCatsleDataTableSO* table = castle.SkyCatsleDataTable();
    const SkyCatsleData* floor = table ? table->Find(key) : nullptr;
    _level = floor ? floor->Level : 0;
    _isCheckPoint = floor && floor->IsCheckPoint;
    const uint8_t stored = castle.GetLevel();
    _txtLevel->SetText(_level);
    _txtProgress->SetText(stored);

    // The top floor gets its own key back, which leaves no next floor: the span is then 0 and the
    // slider is hidden. A floor at level 10 with the next at 15 has a span of 5.
    const uint8_t nextKey = castle.GetNextFloorKey(key);
    const SkyCatsleData* next = nextKey != key && table ? table->Find(nextKey) : nullptr;
    if (next) {
        _nextLevel = next->Level;
        _maxValue = static_cast<uint8_t>(_nextLevel - _level);
        _slider->SetRange(0, _maxValue);
    } else {
        _nextLevel = _level;
        _maxValue = 0;
        slider.SetActive(false);
    }
    const int display = castle.SkyCatslePrefs().Level.DisplayValue();
    // Measured from the shown climb, so that LevelUp still has a distance to fill. Between 10 and
    // 15, a display of 12 gives 2 and one of 20 is held to 5; a stored climb below 10 gives 0
    // whatever is shown.
    _progress = stored < _level ? 0 : static_cast<uint8_t>(std::clamp(display - _level, 0, int{_maxValue}));
    _slider->SetValue(_progress);
    UpdateUI(false);
    if (!next)
        slider.SetActive(false);
}

void UI_SkyCatsleProgress::UpdateUI(bool isLevelUp) {
    // The marker of the climb stands on the one gauge that holds it: the gauges passed below are full and say so
    // themselves, even while the shown climb lags behind the stored one.
    const int stored = Main::SkyCatsle().GetLevel();
    _imgCurrentProgress->SetShown(_progress != 0 && _level < stored && stored <= _nextLevel);
    const bool isPassed = Main::SkyCatsle().SkyCatslePrefs().Level.DisplayValue() >= _level;
    _imgLevelBox->SetSprite(SkyCatsleSprite::Get(SkyCatsleSprite::GetProgressBoxSpriteKey(_isCheckPoint, isPassed)));
    if (!isLevelUp)
        return;
    _starBurst->Clear();
    _starBurst->Play();
    Node& box = _imgLevelBox->GetNode();
    // A punch cut short would leave the box at an odd scale, and the next one would start from
    // there.
    box.KillTweens();
    box.SetScale(1);
    box.TweenPunchScale(Vec2(0.3f), 0.5f, 1, 0.5f);
}

Task<> UI_SkyCatsleProgress::LevelUp() {
    wf::SkyCatslePrefs& prefs = Main::SkyCatsle().SkyCatslePrefs();
    const int stored = prefs.Level.Value();
    if (stored >= _level && stored < _nextLevel) {
        _imgCurrentProgress->SetShown(true);
        _txtProgress->SetText(stored);
    }
    // Adds only the levels not shown yet: progress 2 with 13 stored and 12 shown becomes 3. Once
    // the display value is synced the difference is 0, so this has to come before the sync.
    _progress = static_cast<uint8_t>(_progress + stored - prefs.Level.DisplayValue());
    Main::Audio().PlaySFX(SFX::ProgressUp);
    co_await _slider->TweenValue(_progress, 0.5f).SetEase(Ease::OutCubic);
    prefs.Level.DisplayValueSync();
}

Task<> UI_SkyCatsleProgress::LevelDown() {
    _progress = 0;
    Main::Audio().PlaySFX(SFX::ProgressDown);
    co_await _slider->TweenValue(0, 1).SetEase(Ease::OutCubic);
    Main::SkyCatsle().SkyCatslePrefs().Level.DisplayValueSync();
    // Comes after the sync because the box's picture depends on the display value.
    UpdateUI(false);
}

} // namespace wf
