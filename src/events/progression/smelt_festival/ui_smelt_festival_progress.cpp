/*
 * Shows the festival on a lobby icon from the record's display values, and animates the change to
 * newer ones when asked. Set draws the icon at rest, and two flags keep it from disturbing the
 * gauge or the strip while they move. AnimateSliderFrom and PlayMultiplierTransition each store a
 * callback that runs once, whether the animation ends, is replaced or is cut off by OnDisable.
 * Neither syncs the display values; that is left to the caller.
 */
#include "events/progression/smelt_festival/ui_smelt_festival_progress.h"

#include "core/main.h"
#include "core/resources/resource_util.h"
#include "engine/widgets/controls/slider.h"
#include "events/progression/smelt_festival/smelt_festival_manager.h"
#include "events/progression/smelt_festival/ui_popup_smelt_festival.h"
#include "stage/results/multiplier_slider_loop.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/concept/concept_widgets.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_remain_time.h"

#include <algorithm>

namespace wf {
namespace {

// An amount of 30 reads as 30 for a currency, 30m for unlimited lives and x30 for anything else.
std::string AmountText(const CollectorItem& item) {
    switch (item.Type) {
    case CollectorItemType::Currency:
        return std::to_string(item.Amount);
    case CollectorItemType::UnlimitedLives:
        return fmt::format("{}m", item.Amount);
    default:
        return fmt::format("x{}", item.Amount);
    }
}

} // namespace

void UI_SmeltFestivalProgress::Initialize() {
    _slider = Need<Slider>("Slider");
    _txtFire = Need<UI_Text>("txtFire");
    _txtSliderValue = Need<UI_Text>("txtSliderValue");
    _txtReward = Need<UI_Text>("txtReward");
    _imgReward = Need<UI_Image>("imgReward");
    _imgIcon = Need<UI_Image>("imgIcon");
    _remainTime = Need<UI_RemainTime>();
    _strip = Need("MultiplierSliderField");
    _stripBackground = Need("MultiplierSliderField/Background");
    _stripSlider = Need<Slider>("MultiplierSlider");
    _txtHandle = Need<UI_Text>("txtHandle");
    // The slider runs over the indices of the stops, not over the multipliers, so the stops lie
    // evenly apart.
    _stripSlider->SetRange(0, MULTIPLIER_STEPS.size() - 1);

    Need<UI_Button>("btnBackground")->SetEvent(this, [] { Main::UI().OpenPopup<UI_Popup_SmeltFestival>()->Set(); });
    _iconScale = _imgIcon->GetNode().Scale();
    // The strip's own place must be read before HideStrip moves it, and the hidden place worked
    // out too, since ShowStrip sets the strip between the two.
    _stripShown = _strip->AnchoredPosition();
    RefreshStripOffsets();
    HideStrip();
}

bool UI_SmeltFestivalProgress::ShouldShow() const {
    return Main::SmeltFestival().IsPlaying();
}

void UI_SmeltFestivalProgress::Set() {
    SmeltFestivalManager& festival = Main::SmeltFestival();
    const SmeltFestivalPrefs& record = festival.Record();
    const int step = record.CurrentStep.DisplayValue();
    const int xp = record.CurrentXP.DisplayValue();
    UI_ConceptSprite::ApplyAll(GetNode());
    if (festival.Config())
        _txtFire->SetText(
            fmt::format("x{}", RoundToInt(festival.Config()->GetStreakMultiplier(record.StreakCount.DisplayValue()))));
    if (!_isAnimatingSlider)
        ShowGauge(xp, std::max(festival.GetRequiredXP(step), 1));
    ShowReward(step);
    _remainTime->Set(festival.GetRemainingTime());
    if (!_isMultiplierAnimating)
        HideStrip();
}

void UI_SmeltFestivalProgress::OnUpdate() {
    _remainTime->Set(Main::SmeltFestival().GetRemainingTime());
}

void UI_SmeltFestivalProgress::ShowGauge(int xp, int required) {
    _txtSliderValue->SetText(fmt::format("{}/{}", xp, required));
    _slider->SetRange(0, static_cast<float>(required));
    // The text keeps the true XP while the bar stops at its ends: 120 of 100 reads 120/100 on a
    // full bar.
    _slider->SetValue(static_cast<float>(std::clamp(xp, 0, required)));
}

void UI_SmeltFestivalProgress::ShowReward(int step) {
    const SmeltFestivalConfigSO* config = Main::SmeltFestival().Config();
    const std::vector<CollectorItem>* rewards = config ? config->GetStepRewards(step) : nullptr;
    if (!rewards || rewards->empty()) {
        _imgReward->SetShown(false);
        _txtReward->SetText("");
        return;
    }
    const CollectorItem& item = rewards->front();
    _imgReward->SetShown(true);
    _imgReward->SetSprite(ResourceUtil::GetSpriteKeyFromItemType(item));
    _txtReward->SetText(AmountText(item));
}

void UI_SmeltFestivalProgress::PunchIcon(float seconds, float scale) {
    // An unfinished punch would leave the icon enlarged, so it is stopped and the scale put back
    // before the new one starts.
    _punch.Kill();
    Node& icon = _imgIcon->GetNode();
    icon.SetScale(_iconScale);
    _punch = Tween::Sequence(this)
                 .Append(icon.TweenScale(_iconScale * scale, seconds / 2))
                 .Append(icon.TweenScale(_iconScale, seconds / 2));
}

void UI_SmeltFestivalProgress::AnimateSliderFrom(int prevXP, float seconds, Action onComplete) {
    SmeltFestivalManager& festival = Main::SmeltFestival();
    const SmeltFestivalPrefs& record = festival.Record();
    const int newStep = record.CurrentStep.Value();
    const int newRequired = std::max(festival.GetRequiredXP(newStep), 1);
    const int target = record.CurrentXP.Value();
    const int oldStep = record.CurrentStep.DisplayValue();
    // Ends an earlier fill and releases whoever waits on it. This must come before the new
    // callback is stored, or FinishFill would call the new one at once.
    FinishFill();
    _isAnimatingSlider = true;
    _onFillComplete = std::move(onComplete);

    const auto follow = [this](int required) {
        return [this, required](float value) {
            _slider->SetValue(value);
            _txtSliderValue->SetText(fmt::format("{}/{}", RoundToInt(value), required));
        };
    };
    // The tween goes no further than the required XP, so the stored XP is written in full here
    // before the callback runs.
    const auto finish = [this, target, newRequired] {
        ShowGauge(target, newRequired);
        _txtSliderValue->SetText(fmt::format("{}/{}", target, newRequired));
        FinishFill();
    };
    if (newStep == oldStep) {
        ShowGauge(prevXP, newRequired);
        _fill = Tween::Value(this, static_cast<float>(std::clamp(prevXP, 0, newRequired)),
                             static_cast<float>(std::clamp(target, 0, newRequired)), seconds, follow(newRequired))
                    .OnComplete(finish);
        return;
    }
    // One step completes on the way: the gauge fills, the icon punches, and the next step's gauge starts from nothing.
    const int oldRequired = std::max(festival.GetRequiredXP(oldStep), 1);
    ShowReward(oldStep);
    ShowGauge(prevXP, oldRequired);
    // With 80 of 100 before and 20 of 150 now, a fill of 0.8 seconds runs from 80 to 100 in 0.4
    // and from 0 to 20 in another 0.4. A jump of several steps would show just one completion.
    _fill = Tween::Sequence(this)
                .Append(Tween::Value(this, static_cast<float>(std::clamp(prevXP, 0, oldRequired)),
                                     static_cast<float>(oldRequired), seconds / 2, follow(oldRequired)))
                .AppendCallback([this, newStep, newRequired] {
                    PunchIcon(0.2f, 1.15f);
                    ShowReward(newStep);
                    ShowGauge(0, newRequired);
                })
                .Append(Tween::Value(this, 0.0f, static_cast<float>(std::clamp(target, 0, newRequired)), seconds / 2,
                                     follow(newRequired)))
                .OnComplete(finish);
}

// The callback is taken out before it is called, so a second call, even one made from inside the
// callback, does not run it again.
void UI_SmeltFestivalProgress::FinishFill() {
    _fill.Kill();
    _isAnimatingSlider = false;
    if (const Action done = std::exchange(_onFillComplete, nullptr))
        done();
}

// The strip hides one width to the left: from a shown place of 100, a width of 300 puts it at
// -200. A background without a size falls back to its size delta, then to the width of the strip's
// parent.
void UI_SmeltFestivalProgress::RefreshStripOffsets() {
    float width = _stripBackground->Size().x;
    if (width <= 0)
        width = std::abs(_stripBackground->SizeDelta().x);
    if (width <= 0 && _strip->Parent())
        width = _strip->Parent()->Size().x;
    _stripHidden = _stripShown - Vec2(width, 0);
}

void UI_SmeltFestivalProgress::ShowStrip(float visibility) {
    _stripVisibility = std::clamp(visibility, 0.0f, 1.0f);
    // Visibility 0 is hidden and 1 is fully out: between -200 and 100, a visibility of 0.5 gives
    // -50.
    _strip->SetAnchoredPosition(_stripHidden + (_stripShown - _stripHidden) * _stripVisibility);
}

void UI_SmeltFestivalProgress::HideStrip() {
    ShowStrip(0);
    _strip->SetOpacity(0);
    _strip->SetBlocksPointer(false);
}

void UI_SmeltFestivalProgress::ShowStripStop(float stop) {
    _stripSlider->SetValue(stop);
    // A value between two stops takes the nearest index, 1.6 giving 2, so the text changes stop by
    // stop while the handle glides.
    _txtHandle->SetText(fmt::format("x{}", MULTIPLIER_STEPS.at(RoundToInt(_stripSlider->Value()))));
}

void UI_SmeltFestivalProgress::PlayMultiplierTransition(int from, int to, Action onComplete) {
    const float fromStop = static_cast<float>(MultiplierSliderLoop::StopOf(from));
    const float toStop = static_cast<float>(MultiplierSliderLoop::StopOf(to));
    FinishMultiplier();
    _isMultiplierAnimating = true;
    _onMultiplierComplete = std::move(onComplete);
    _strip->ForEach([](Node& node) { node.SetScale(1); });
    RefreshStripOffsets();
    // The strip is moved to its hidden place before it turns opaque, so it does not flash in the
    // shown one.
    ShowStrip(0);
    _strip->SetOpacity(1);
    _strip->SetBlocksPointer(true);
    ShowStripStop(fromStop);

    const auto slide = [this](float from, float to, Ease ease) {
        return Tween::Value(this, from, to, MULTIPLIER_SLIDE_DURATION, [this](float p) { ShowStrip(p); }).SetEase(ease);
    };
    _multiplierSequence =
        Tween::Sequence(this).Append(slide(0, 1, Ease::OutCubic)).AppendInterval(MULTIPLIER_HOLD_BEFORE);
    // Two multipliers on the same stop leave the handle still, and the strip then takes 0.3 + 0.5
    // + 0.3 + 0.3 = 1.4 seconds instead of 2.6.
    if (fromStop != toStop)
        _multiplierSequence.Append(Tween::Value(this, fromStop, toStop, MULTIPLIER_ANIM_DURATION, [this](float stop) {
                                       ShowStripStop(stop);
                                   }).SetEase(Ease::OutCubic));
    // The stop's own value: a multiplier that is none of the stops shows as the first.
    const int reached = MULTIPLIER_STEPS.at(static_cast<size_t>(toStop));
    _multiplierSequence.AppendCallback([this, reached] { _txtFire->SetText(fmt::format("x{}", reached)); })
        .AppendInterval(MULTIPLIER_HOLD_AFTER)
        .Append(slide(1, 0, Ease::InCubic))
        .OnComplete([this] { FinishMultiplier(); });
}

void UI_SmeltFestivalProgress::FinishMultiplier() {
    _multiplierSequence.Kill();
    // Without a running transition there is nothing to end. Clearing the flag before the callback
    // also keeps a call made from inside it from ending the transition twice.
    if (!std::exchange(_isMultiplierAnimating, false))
        return;
    HideStrip();
    if (const Action done = std::exchange(_onMultiplierComplete, nullptr))
        done();
}

void UI_SmeltFestivalProgress::OnDisable() {
    // A tab switch hides the widget in the middle of the reward page's sequence, which waits on these.
    FinishMultiplier();
    FinishFill();
    _punch.Kill();
    // A punch killed halfway leaves the icon at an in-between scale.
    _imgIcon->GetNode().SetScale(_iconScale);
}

} // namespace wf
