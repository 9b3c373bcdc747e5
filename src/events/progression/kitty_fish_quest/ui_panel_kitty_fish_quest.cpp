/*
 * Shows the quest as a climb over a field of steps, with a marker for the player, and plays the
 * animation that the manager left pending in the record. Set builds the field for the current
 * quest stage, PlacePendingStart puts everything where the pending animation begins, and once the
 * panel is open PlayPendingAnimation runs the matching routine. Steps are indexed from the top, so
 * a count of clears belongs to index required - count. Each routine clears the pending record only
 * near its end, so one cut short plays again at the next opening. A cleared stage ends with a
 * stamp and then the tile game.
 */
#include "events/progression/kitty_fish_quest/ui_panel_kitty_fish_quest.h"

#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "engine/base/log.h"
#include "engine/widgets/layout/layout.h"
#include "events/competitive/competition/ui_competition_profile_view.h"
#include "events/progression/kitty_fish_quest/kitty_fish_quest_manager.h"
#include "events/progression/kitty_fish_quest/ui_panel_kitty_fish_quest_mini_game.h"
#include "lobby/develop/dev_mode_flags.h"
#include "lobby/develop/ui_dev_kitty_fish_quest.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/concept/concept_widgets.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_info_page.h"
#include "ui/widgets/ui_remain_time.h"

namespace wf {
namespace {

KittyFishQuestManager& Quest() {
    return Main::KittyFishQuest();
}

constexpr float kMarkerJumpSeconds = 0.3f;
constexpr float kAppearSeconds = 0.3f;

} // namespace

// ---- UI_KittyFishQuest_Step

void UI_KittyFishQuest_Step::Initialize() {
    UI_Image::Initialize();
    _txtStep = Find<UI_Text>("txtStep");
    _imgBottom = Find("imgBottom");
    _imageField = Find("ImageField");
    // The resting size and height are kept here, because the breathing and falling tweens change
    // them and have to be undone from a fixed value.
    if (_imgBottom)
        _bottomSize = _imgBottom->SizeDelta();
    if (_imageField)
        _imageFieldY = _imageField->AnchoredPosition().y;
}

void UI_KittyFishQuest_Step::Set(int levelIndex, bool isCleared, bool /*isCurrent*/) {
    // A step that has fallen is left far below its place, so the fall is stopped and the field put
    // back before the step is used again.
    _disappear.Kill();
    if (_imageField)
        _imageField->SetAnchoredPosition({_imageField->AnchoredPosition().x, _imageFieldY});
    if (_txtStep)
        _txtStep->SetText(levelIndex);
    SetShown(!isCleared);
    if (!isCleared)
        PlayBreathe();
}

void UI_KittyFishQuest_Step::PlayBreathe() {
    // Restores the resting size and ends a running loop, so that two endless loops never pull at
    // the same size.
    StopBreathe();
    if (!_imgBottom)
        return;
    const Vec2 size = _bottomSize;
    _breathe =
        Tween::Sequence(this)
            .Append(
                _imgBottom->TweenSizeDelta(size + Vec2(0, BREATHE_AMOUNT), BREATHE_DURATION).SetEase(Ease::InOutSine))
            .Append(_imgBottom->TweenSizeDelta(size, BREATHE_DURATION).SetEase(Ease::InOutSine))
            .SetLoops(-1);
}

void UI_KittyFishQuest_Step::StopBreathe() {
    _breathe.Kill();
    if (_imgBottom)
        _imgBottom->SetSizeDelta(_bottomSize);
}

// The callback also runs when there is no field to animate, at once in that case. Callers wait on
// it, and would wait without end if it were left out.
void UI_KittyFishQuest_Step::PlayDisappear(Action onComplete) {
    StopBreathe();
    if (!_imageField) {
        SetShown(false);
        if (onComplete)
            onComplete();
        return;
    }
    // Both targets are measured from this one starting height. With y at 0 and a step 100 high,
    // the field hops up to 65 and then drops to -200, which takes 0.45 seconds in all.
    const float y = _imageField->AnchoredPosition().y;
    const float height = GetNode().SizeDelta().y;
    _disappear = Tween::Sequence(this)
                     .Append(_imageField->TweenAnchoredY(y + 65, 0.15f).SetEase(Ease::OutQuad))
                     .Append(_imageField->TweenAnchoredY(y - 2 * height, 0.3f).SetEase(Ease::InQuad))
                     .OnComplete([this, onComplete = std::move(onComplete)] {
                         SetShown(false);
                         if (onComplete)
                             onComplete();
                     });
}

void UI_KittyFishQuest_Step::OnDisable() {
    StopBreathe();
    UI_Image::OnDisable();
}

// ---- UI_KittyFishQuest_StepField

void UI_KittyFishQuest_StepField::Initialize() {
    // The order found here is the order of the climb: index 0 is the top step, and the start lies
    // at the highest index used.
    _steps = GetNode().FindAll<UI_KittyFishQuest_Step>();
}

void UI_KittyFishQuest_StepField::CreatePlayerView() {
    if (_marker)
        return;
    _marker = Main::UI().CreateComponent<UI_CompetitionProfileView>(&GetNode());
    if (!_marker)
        return;
    _marker->Set(1.0f);
    _marker->GetNode().SetAsLastSibling();
}

// The index is not checked here; callers test it with IsStep first. The position is in world
// space, because the marker hangs on the field and not on the step it stands on.
Vec2 UI_KittyFishQuest_StepField::GetMarkerPosition(int stepIndex) const {
    Node& step = _steps[stepIndex]->GetNode();
    if (Node* spot = step.FindDirect("PlayerMarker"))
        return spot->WorldPosition();
    return step.LocalToWorld(step.LocalRect().Center());
}

void UI_KittyFishQuest_StepField::SetMarkerPosition(int stepIndex) {
    if (!IsStep(stepIndex) || !_marker)
        return;
    _marker->SetShown(true);
    _marker->GetNode().SetWorldPosition(GetMarkerPosition(stepIndex));
}

// Gives back an empty tween when there is no such step or no marker. A jump still under way is
// stopped first, so only one moves the marker.
Tween UI_KittyFishQuest_StepField::MoveMarkerTo(int stepIndex) {
    if (!IsStep(stepIndex) || !_marker)
        return {};
    _markerSequence.Kill();
    _markerSequence = Tween::Sequence(this).Append(
        _marker->PlayJumpToTargetAnimation(GetMarkerPosition(stepIndex), kMarkerJumpSeconds, 0));
    return _markerSequence;
}

void UI_KittyFishQuest_StepField::HideMarker() {
    if (_marker)
        _marker->SetShown(false);
}

Tween UI_KittyFishQuest_StepField::PlayPlayerFailed() {
    return _marker ? _marker->PlayFailedAnimation() : Tween{};
}

// Builds a new marker instead of reusing the one that played the failed animation, so nothing that
// animation changed carries over to the next try.
Tween UI_KittyFishQuest_StepField::ResetPlayerAtStep(int stepIndex) {
    if (!IsStep(stepIndex))
        return {};
    DestroyMarker();
    CreatePlayerView();
    SetMarkerPosition(stepIndex);
    return _marker ? _marker->PlayAppearAnimation(kAppearSeconds) : Tween{};
}

void UI_KittyFishQuest_StepField::DestroyMarker() {
    // The jump works on the marker, so it is stopped before the marker is destroyed.
    _markerSequence.Kill();
    if (_marker)
        Main::UI().Destroy(_marker);
    _marker = nullptr;
}

void UI_KittyFishQuest_StepField::OnRelease() {
    DestroyMarker();
    UI::OnRelease();
}

// ---- UI_Greate

void UI_Greate::Initialize() {
    _imgStamp = Need("imgStamp");
    _imgLight = Need("imgLight");
    _btnClose = Need<UI_Button>("btnClose");
    _btnClose->SetEvent(this, &UI_Greate::OnTap);
    // The places and sizes of the layout, kept because CoPlay starts from changed values and
    // tweens back to these.
    _origin = _imgStamp->AnchoredPosition();
    _lightScale = _imgLight->Scale();
}

// Finishes only when the player taps, and the close button stays off until the stamp and light
// have played, so an early tap cannot skip them. Every animated value is set anew at the start,
// which lets the same widget play again for a later quest stage.
Task<> UI_Greate::CoPlay() {
    SetShown(true);
    _isTapped = false;
    _btnClose->SetActive(false, false);
    _rotation.Kill();
    _imgLight->SetActive(false);
    _imgLight->SetRotation(0);
    _imgLight->SetOpacity(0);

    _imgStamp->SetScale(START_SCALE);
    _imgStamp->SetAnchoredPosition(_origin + Vec2(0, START_OFFSET_Y));
    _imgStamp->SetOpacity(0.5f);
    _sequence.Kill();
    _sequence = Tween::Sequence(this)
                    .Append(_imgStamp->TweenAnchored(_origin, DROP_DURATION).SetEase(Ease::InQuad))
                    .Join(_imgStamp->TweenScale(1, DROP_DURATION).SetEase(Ease::InQuad))
                    .Join(_imgStamp->TweenOpacity(1, 0.15f))
                    .Append(_imgStamp->TweenShakePosition(Vec2(8), IMPACT_DURATION, 10))
                    .AppendCallback([this] {
                        _imgLight->SetActive(true);
                        _imgLight->SetOpacity(0);
                        _imgLight->SetScale(_lightScale * 0.8f);
                    })
                    .Append(_imgLight->TweenOpacity(1, LIGHT_FADE_DURATION))
                    .Join(_imgLight->TweenScale(_lightScale, 0.3f).SetEase(Ease::OutBack))
                    .AppendCallback([this] {
                        // The endless spin is a tween of its own. As part of the sequence it would
                        // keep that from ever ending, and the wait below would never let the
                        // button come on.
                        _rotation = _imgLight->TweenSpin(-360, LIGHT_ROTATE_DURATION)
                                        .SetEase(Ease::Linear)
                                        .SetLoops(-1, LoopType::Incremental);
                    });
    co_await _sequence;
    _btnClose->SetActive(true, false);
    co_await Until([this] { return _isTapped; });
}

void UI_Greate::Hide() {
    _sequence.Kill();
    _rotation.Kill();
    SetShown(false);
}

void UI_Greate::OnRelease() {
    _sequence.Kill();
    _rotation.Kill();
    UI::OnRelease();
}

// ---- UI_Panel_KittyFishQuest

void UI_Panel_KittyFishQuest::Initialize() {
    UI_Panel::Initialize();
    _txtTitle = Need<UI_Text>("txtTitle");
    _txtStage = Need<UI_Text>("txtStage");
    _txtLevel = Need<UI_Text>("txtLevel");
    _imgStageIcon = Find<UI_Image>("imgStageIcon");
    _background = Need("Background");
    // Parts fetched with Find may be missing from the layout and are tested before each use; those
    // fetched with Need are used without a test.
    _greate = Find<UI_Greate>("UI_Greate");
    _infoPage = Need<UI_InfoPage>("UI_InfoPage");
    _remainTime = Find<UI_RemainTime>();
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Panel_KittyFishQuest::OnCloseButton);
    Need<UI_Button>("btnInfo")->SetEvent(this, [this] { _infoPage->SetShown(!_infoPage->IsShown()); });
    _infoPage->OnClose.Add(this, [this] {
        _infoPage->SetShown(false);
        // Remembers that the info page has been read: Set then no longer opens it by itself, and
        // the lobby stops announcing the quest with its popup.
        Prefs::Get<GuidePrefs>().SetGuide(Def::GUIDE_NAME_KITTYFISHQUEST, true);
    });
    if (auto* dev = Find<UI_Button>("btnDev")) {
        _btnDev = &dev->GetNode();
        dev->SetEvent(this, &UI_Panel_KittyFishQuest::ToggleDev);
    }
}

void UI_Panel_KittyFishQuest::Set() {
    _animation.Stop();
    const int stage = Quest().GetCurrentStage();
    const int required = Quest().GetRequiredLevels();
    _txtStage->SetText(fmt::format("Stage {}", stage + 1));
    RefreshLevelText();
    // Names count from 1 with two digits, so quest stage 0 takes FishQuest_ui_stage01. If there is
    // no such sprite the present icon stays.
    if (const std::string icon = fmt::format("FishQuest_ui_stage{:02}", stage + 1);
        _imgStageIcon && Main::Resource().TryGet<Sprite>(icon))
        _imgStageIcon->SetSprite(icon);
    _txtTitle->SetText(Main::Locale().Get("General", "KittyFishQuest"));
    UI_ConceptSprite::ApplyAll(GetNode());
    UI_ConceptText::ApplyAll(GetNode(), Quest().CurrentConcept());
    if (_greate)
        _greate->Hide();
    _infoPage->SetShown(!Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_KITTYFISHQUEST));
    // Only for a developer who has given the code this run.
    if (_btnDev)
        _btnDev->SetActive(DevModeFlags::SimpleDevelopOpen);

    // The field is built first, as UpdateSteps fills the steps of the new one.
    BuildStepField(stage);
    UpdateSteps(required, Quest().GetCurrentLevelProgress());
    if (_remainTime)
        _remainTime->Set(Quest().GetRemainTimeText());
}

void UI_Panel_KittyFishQuest::BuildStepField(int stage) {
    // Set may run again on a panel already in use, and each quest stage has its own template, so
    // the old field goes first. If the template cannot be created, the panel works on without
    // steps: users of the field test it for null.
    if (_stepField)
        Main::UI().Destroy(_stepField);
    _stepField = Main::UI().CreateComponentByName<UI_KittyFishQuest_StepField>(
        fmt::format("UI_KittyFishQuest_StepField{:02}", stage + 1), _background);
    if (!_stepField)
        return;
    Node& field = _stepField->GetNode();
    // Stretches the field over the whole background, whatever size its template had.
    field.SetAnchors({0, 0}, {1, 1});
    field.SetAnchoredPosition({0, 0});
    field.SetSizeDelta({0, 0});
    field.SetScale(1);
    _stepField->CreatePlayerView();
}

// Step i carries the number required - i. With 5 required and a count of 2, indices 0 to 4 show 5
// down to 1; step 1 is below the count and hidden, and step 2 at index 3 is where the marker
// stands. The start at index 5 is not touched here, so it carries no number from this loop.
void UI_Panel_KittyFishQuest::UpdateSteps(int required, int count) {
    if (!_stepField)
        return;
    const std::vector<UI_KittyFishQuest_Step*>& steps = _stepField->Steps();
    // A template may have fewer steps than the quest stage asks for: those clears have nothing to show.
    for (int i = 0; i < required && i < static_cast<int>(steps.size()); ++i)
        steps[i]->Set(required - i, required - i < count, required - i == count);
}

void UI_Panel_KittyFishQuest::RefreshLevelText() {
    _txtLevel->SetText(fmt::format("{} / {}", Quest().GetCurrentLevelProgress(), Quest().GetRequiredLevels()));
}

void UI_Panel_KittyFishQuest::OnBeforeOpen() {
    PlacePendingStart();
}

void UI_Panel_KittyFishQuest::PlacePendingStart() {
    // The marker is placed by the world position of a step, which is right only after the layout
    // has been worked out.
    Layout::Rebuild(GetNode());
    if (!_stepField)
        return;
    const int required = Quest().GetRequiredLevels();
    const KittyFishQuestPendingAnimData& pending = Prefs::Get<KittyFishQuestPrefs>().PendingAnimData();
    // The record already holds the count after the win or loss. While an animation is pending the
    // panel therefore shows the count before it: after a win from 1 to 2 it opens at 1 and then
    // climbs.
    const int count =
        pending.Type != KittyFishQuestPendingAnimType::None ? pending.FromStep : Quest().GetCurrentLevelProgress();
    UpdateSteps(required, count);
    _stepField->SetMarkerPosition(required - count);
}

void UI_Panel_KittyFishQuest::OnOpenComplete() {
    PlayPendingAnimation();
}

void UI_Panel_KittyFishQuest::OnUpdate() {
    if (_remainTime)
        _remainTime->Set(Quest().GetRemainTimeText());
}

// Does for a panel that is already open what OnBeforeOpen and OnOpenComplete do for one being
// opened, in the same order.
void UI_Panel_KittyFishQuest::RefreshMarkerAndAnimation() {
    PlacePendingStart();
    PlayPendingAnimation();
    if (_remainTime)
        _remainTime->Set(Quest().GetRemainTimeText());
}

void UI_Panel_KittyFishQuest::PlayPendingAnimation() {
    _animation.Stop();
    // A copy, not a reference, since the routines clear the record while they run.
    const KittyFishQuestPendingAnimData pending = Prefs::Get<KittyFishQuestPrefs>().PendingAnimData();
    switch (pending.Type) {
    case KittyFishQuestPendingAnimType::StepForward:
        _animation = StepForward(pending.FromStep, pending.ToStep);
        break;
    case KittyFishQuestPendingAnimType::StageClear:
        _animation = StageClear(pending.FromStep, pending.ToStep);
        break;
    case KittyFishQuestPendingAnimType::Failed:
        _animation = Failed();
        break;
    case KittyFishQuestPendingAnimType::None:
        break;
    }
}

// With 5 required, going from 2 to 3 drops the step at index 3 while the marker jumps to index 2.
// From 0 the step left behind would be index 5, the start, which does not fall; then only the
// marker moves.
Task<> UI_Panel_KittyFishQuest::StepForward(int from, int to) {
    const int required = Quest().GetRequiredLevels();
    co_await Seconds(0.3f);
    if (_stepField) {
        const std::vector<UI_KittyFishQuest_Step*>& steps = _stepField->Steps();
        const int climbed = required - from;
        if (climbed >= 0 && climbed < required && climbed < static_cast<int>(steps.size())) {
            // Shared, as the step's tween may outlive this routine.
            const auto isGone = std::make_shared<bool>(false);
            steps[climbed]->PlayDisappear([isGone] { *isGone = true; });
            // The jump starts along with the fall and is not awaited: it takes 0.3 seconds and the
            // fall 0.45, so waiting for the step covers both.
            if (to < required)
                _stepField->MoveMarkerTo(required - to);
            // A wait of its own, not a temporary of the co_await: the compiler destroys such a temporary twice, and
            // a count of `isGone` with it.
            Wait gone = Until([isGone] { return *isGone; });
            co_await gone;
        } else if (to < required) {
            co_await _stepField->MoveMarkerTo(required - to);
        }
    }
    // From here the saved count is what the panel shows, so the steps and the text are brought in
    // line with it, also when there was no field to animate.
    Prefs::Get<KittyFishQuestPrefs>().ClearPendingAnimation();
    UpdateSteps(required, to);
    RefreshLevelText();
}

Task<> UI_Panel_KittyFishQuest::StageClear(int from, int to) {
    const int required = Quest().GetRequiredLevels();
    co_await Seconds(0.3f);
    if (_stepField) {
        const std::vector<UI_KittyFishQuest_Step*>& steps = _stepField->Steps();
        const int climbed = required - from;
        // Starts as true, so that the wait below passes at once when there is no step to drop; it
        // turns false only when a fall begins.
        const auto isGone = std::make_shared<bool>(true);
        if (climbed >= 0 && climbed < required && climbed < static_cast<int>(steps.size())) {
            *isGone = false;
            steps[climbed]->PlayDisappear([isGone] { *isGone = true; });
        }
        Tween move;
        // The last win, from 4 to 5 of 5, takes the marker to index 0, the top step. The tween is
        // kept and awaited after the fall, so both have ended before the marker is hidden.
        if (const int top = required - to; top >= 0 && top < required)
            move = _stepField->MoveMarkerTo(top);
        Wait gone = Until([isGone] { return *isGone; }); // not a temporary of the co_await, as above
        co_await gone;
        co_await move;
        UpdateSteps(required, required);
        co_await Seconds(0.3f);
        _stepField->HideMarker();
    }
    if (_greate)
        co_await _greate->CoPlay();
    // Cleared only after the tap on the stamp. If the panel is left before that, the pending
    // StageClear sends the player back here from the lobby, not straight to the tile game.
    Prefs::Get<KittyFishQuestPrefs>().ClearPendingAnimation();
    OnStageClear();
}

Task<> UI_Panel_KittyFishQuest::Failed() {
    const int required = Quest().GetRequiredLevels();
    co_await Seconds(0.3f);
    if (_stepField) {
        co_await _stepField->PlayPlayerFailed();
        co_await Seconds(0.2f);
        // Index required is the start, one below the lowest numbered step: a count of 0.
        co_await _stepField->ResetPlayerAtStep(required);
    }
    Prefs::Get<KittyFishQuestPrefs>().ClearPendingAnimation();
    // A count of 0 leaves no step cleared, so those that had fallen come back into view.
    UpdateSteps(required, 0);
    RefreshLevelText();
}

void UI_Panel_KittyFishQuest::OnStageClear() {
    // The tile game is opened before this panel closes, because the closing call is given the
    // panel that takes its place.
    UI_Panel_KittyFishQuestMiniGame* miniGame = Main::UI().OpenPanel<UI_Panel_KittyFishQuestMiniGame>();
    miniGame->Set();
    CloseSilently(miniGame);
}

void UI_Panel_KittyFishQuest::OnCloseButton() {
    Log::Info("[KittyFishQuest] Close button clicked");
    Close();
}

void UI_Panel_KittyFishQuest::ToggleDev() {
    if (_developPanel) {
        Main::UI().Destroy(_developPanel);
        // Null marks the developer panel as closed, so the next press creates a new one.
        _developPanel = nullptr;
        return;
    }
    UI_DevKittyFishQuest* panel = Main::UI().CreateComponent<UI_DevKittyFishQuest>();
    panel->Set(true);
    _developPanel = panel;
}

void UI_Panel_KittyFishQuest::OnDisable() {
    // Stops the routine before it can go on with widgets of a closed panel. Its pending record is
    // still there unless the routine had already cleared it.
    _animation.Stop();
    UI_Panel::OnDisable();
}

} // namespace wf
