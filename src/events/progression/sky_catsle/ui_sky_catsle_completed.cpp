/*
 * Plays back the level just won on the stage-completed panel, and runs the lobby icon that opens
 * the tower. Set lays out three progress boxes from the climb's display value, then fills the
 * middle one's gauge by one level, ending at the stored value. The caller's callback runs when
 * that fill ends, or at once when there is nothing to fill. Disabling the block kills the fill and
 * drops the callback, so the caller then hears nothing.
 */
#include "events/progression/sky_catsle/ui_sky_catsle_completed.h"

#include "core/audio/audio_manager.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/base/log.h"
#include "engine/particles/particles.h"
#include "engine/widgets/controls/slider.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/sky_catsle/sky_catsle_sprite.h"
#include "events/progression/sky_catsle/tower/ui_floating_cat.h"
#include "events/progression/sky_catsle/tower/ui_panel_sky_catsle.h"
#include "ui/base/ui_text.h"
#include "ui/concept/concept_widgets.h"
#include "ui/screens/ui_manager.h"

namespace wf {

// ---- Progress box

void UI_ProgressBox::Initialize() {
    _imgProgressBox = Need<UI_Image>("imgProgressBox");
    _imgBox = Need<UI_Image>("imgBox");
    _txtLevel = Need<UI_Text>();
    _slider = Need<Slider>();
    _sliderBackground = Need<UI_Image>("Background");
    _sliderFill = Need<UI_Image>("Fill");
    _starBurst = Need<Particles>("StarBurst");
}

void UI_ProgressBox::Set(uint8_t level) {
    SkyCatsleManager& castle = Main::SkyCatsle();
    _sliderBackground->SetSprite(SkyCatsleSprite::Get(SkyCatsleSprite::GetGaugeSpriteKey(1)));
    _sliderFill->SetSprite(SkyCatsleSprite::Get(SkyCatsleSprite::GetGaugeSpriteKey(2)));
    _level = level;
    // The ground, level 0, has no reward box to show.
    _imgBox->SetShown(level != 0);
    _txtLevel->SetText(level);

    const uint8_t key = castle.GetFloorKey(level);
    const SkyCatsleDataTableSO* table = castle.SkyCatsleDataTable();
    const SkyCatsleData* floor = table ? table->Find(key) : nullptr;
    _isCheckPoint = floor && floor->IsCheckPoint;
    const bool isPaid = castle.GetRewardsInfo(key);
    _imgProgressBox->SetSprite(SkyCatsleSprite::Get(SkyCatsleSprite::GetProgressBoxSpriteKey(_isCheckPoint, isPaid)));
    _imgBox->SetSprite(SkyCatsleSprite::Get(SkyCatsleSprite::GetBoxSpriteKey(key) + (isPaid ? "_Open" : "_Close")));

    const uint8_t nextKey = castle.GetNextFloorKey(key);
    const SkyCatsleData* next = nextKey != key && table ? table->Find(nextKey) : nullptr;
    // The gauge spans the levels between two floors, so floors at 10 and 15 give 0 to 5. Without a
    // next floor it falls back to 1, which keeps the range from being empty.
    _slider->SetRange(0, next && floor ? static_cast<float>(next->Level - floor->Level) : 1);
}

void UI_ProgressBox::LevelUpEffect() {
    // Shows the marker as reached without asking whether the reward is paid, unlike Set.
    _imgProgressBox->SetSprite(SkyCatsleSprite::Get(SkyCatsleSprite::GetProgressBoxSpriteKey(_isCheckPoint, true)));
    _starBurst->Clear();
    _starBurst->Play();
    Node& marker = _imgProgressBox->GetNode();
    marker.KillTweens();
    marker.SetScale(1);
    marker.TweenPunchScale(Vec2(0.3f), 0.5f, 1, 0.5f);
}

// ---- Completed block

void UI_SkyCatsleCompleted::Initialize() {
    _txtRemainTime = Need<UI_Text>("txtRemainTime");
    _txtTitle = Need<UI_Text>("txtTitle");
    _boxes = GetNode().FindAll<UI_ProgressBox>();
    // With fewer than three, Set skips the boxes and finishes at once, as it would otherwise index
    // past the list.
    if (_boxes.size() < 3)
        Log::Missing("child", "UI_SkyCatsleCompleted/UI_ProgressBox (three of them)");
    _floatingCat = Need<UI_FloatingCat>();
}

void UI_SkyCatsleCompleted::OnUpdate() {
    _txtRemainTime->SetText(Main::SkyCatsle().GetRemainBiWeeklyCooldownMinutes());
}

void UI_SkyCatsleCompleted::Set(Action onComplete) {
    SkyCatsleManager& castle = Main::SkyCatsle();
    const std::string conceptKey = castle.CurrentConcept();
    UI_ConceptSprite::ApplyAll(GetNode());
    UI_ConceptText::ApplyAll(GetNode(), conceptKey);
    _floatingCat->Set();
    _txtRemainTime->SetText(castle.GetRemainBiWeeklyCooldownMinutes());
    _txtTitle->SetText(Main::Locale().Get("General", conceptKey));
    _isProgressUp = castle.SkyCatslePrefs().WinStreak.Value() > 0;
    _onComplete = std::move(onComplete);
    const auto finish = [this] {
        // The member is emptied before the call, so the callback runs once at most, even if it
        // disables this block or calls Set again.
        if (const Action done = std::exchange(_onComplete, nullptr))
            done();
    };
    if (_boxes.size() < 3)
        return finish();

    const wf::SkyCatslePrefs& prefs = castle.SkyCatslePrefs();
    UI_ProgressBox& below = *_boxes[0];
    UI_ProgressBox& current = *_boxes[1];
    UI_ProgressBox& next = *_boxes[2];
    // The display value still holds the climb from before this clear if nothing has synced it, so
    // the boxes show the floor being left rather than the one just reached.
    const uint8_t shown = prefs.Level.DisplayValue();
    const uint8_t nextKey = castle.GetNextFloorKey(castle.GetFloorKey(shown));
    const SkyCatsleData* nextFloor = castle.SkyCatsleDataTable() ? castle.SkyCatsleDataTable()->Find(nextKey) : nullptr;
    current.Set(castle.GetFloorLevel(shown));
    next.Set(nextFloor ? nextFloor->Level : current.Level());
    below.GetSlider().GetNode().SetActive(current.Level() != 0);
    next.GetSlider().GetNode().SetActive(nextKey != castle.GetEndKey());

    // The level before this clear, as a byte: from the ground it wraps to 255, which shows nothing.
    const uint8_t before = static_cast<uint8_t>(prefs.Level.Value() - 1);
    // Also ends here when the level before this clear was already at or past the next floor, as
    // the middle gauge has no room for it.
    if (before >= next.Level())
        return finish();
    Slider& slider = current.GetSlider();
    // An earlier fill left running would go on moving the slider, and its end would call the new
    // callback too early.
    _fill.Kill();
    // With floors at 10 and 15 and 13 stored, before is 12, so the gauge runs from 2 to 3. With 15
    // stored it runs from 4 to 5, its maximum, and the next box plays its effect.
    const float from = static_cast<float>(before - current.Level());
    slider.SetValue(from);
    Main::Audio().PlaySFX(_isProgressUp ? SFX::ProgressUp : SFX::ProgressDown);
    const Handle<UI_ProgressBox> reached = &next;
    _fill = slider.TweenValue(std::min(from + 1, slider.MaxValue()), kFillSeconds)
                .SetEase(Ease::OutCubic)
                .OnComplete([this, reached, finish] {
                    Slider& gauge = _boxes[1]->GetSlider();
                    // The slider holds a float, so a full gauge is recognised within a small
                    // tolerance rather than by equality.
                    if (reached && std::abs(gauge.Value() - gauge.MaxValue()) <= 0.01f)
                        reached->LevelUpEffect();
                    finish();
                });
}

void UI_SkyCatsleCompleted::OnDisable() {
    _fill.Kill();
    _onComplete = nullptr;
}

// ---- Lobby icon

void UI_SkyCatsleIcon::Initialize() {
    UI_LockableIcon::Initialize();
    SetEvent(this, &UI_SkyCatsleIcon::OnButton);
}

bool UI_SkyCatsleIcon::ShouldShow() const {
    return Main::SkyCatsle().ShouldShowInLobby();
}

int UI_SkyCatsleIcon::GetUnlockLevel() const {
    return SkyCatsleManager::kUnlockLevel;
}

void UI_SkyCatsleIcon::Set() {
    // A locked icon gets its text from SetLocked instead.
    if (IsLocked())
        return;
    UI_ConceptSprite::ApplyAll(GetNode());
    ShowRemainTime(TimeLeft());
}

void UI_SkyCatsleIcon::SetLocked(bool locked) {
    ShowLock(locked, GetUnlockLevel(), locked ? "" : TimeLeft());
}

std::string UI_SkyCatsleIcon::TimeLeft() {
    return Main::SkyCatsle().GetRemainBiWeeklyCooldownMinutes();
}

void UI_SkyCatsleIcon::OnButton() {
    // Leaves a panel that is already there alone, so a second press does not open another.
    if (IsLocked() || Main::UI().GetPanel<UI_Panel_SkyCatsle>())
        return;
    Main::UI().OpenPanel<UI_Panel_SkyCatsle>()->Set();
}

} // namespace wf
