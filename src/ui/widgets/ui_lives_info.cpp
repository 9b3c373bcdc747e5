/*
 * Redraws the lives counter from UiLinks::Lives on every update, and about once a second checks
 * whether the lives themselves need updating. UiLinks::Lives starts as null and is used here
 * unchecked, so it must be set before this widget is set, updated or tapped.
 */
#include "ui/widgets/ui_lives_info.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/resources/resource_util.h"
#include "engine/base/frame_clock.h"
#include "ui/base/ui_text.h"
#include "ui/ui_art.h"
#include "ui/ui_links.h"

namespace wf {

void UI_LivesInfo::Initialize() {
    _txtTimer = Need<UI_Text>("txtTimer");
    _txtCount = Need<UI_Text>("txtCount");
    _txtUnlimitedCount = Need<UI_Text>("txtUnlimitedCount");
    _imgIconLives = Need<UI_Image>("imgIconLives");
    _imgUnlimitedLiveCount = Need<UI_Image>("imgUnlimitedLiveCount");
    _imgAdd = Find("imgAdd");
    // A mark that starts out inactive is forgotten, or UpdateUI would switch it on whenever lives
    // are missing.
    if (_imgAdd && !_imgAdd->IsActive())
        _imgAdd = nullptr;
    SetEvent(this, &UI_LivesInfo::OnButton);
}

void UI_LivesInfo::Set() {
    UiLinks::Lives->Update();
    UpdateUI();
}

void UI_LivesInfo::ShowInfo(bool show) {
    GetNode().SetOpacity(show ? 1 : 0);
    GetNode().SetInteractable(show);
    if (show)
        Set();
}

void UI_LivesInfo::OnUpdate() {
    ILives& lives = *UiLinks::Lives;
    _accumulatedTime += FrameClock::Delta();
    if (_accumulatedTime >= 1) {
        // Taking off 1 rather than resetting to 0 keeps the remainder, so the checks do not drift:
        // 0.98 plus a frame of 0.05 leaves 0.03.
        _accumulatedTime -= 1;
        // With unlimited lives only their own timer counts here, or the one to the next life if
        // some are missing.
        const bool hasUnlimitedRunOut = lives.IsUnlimited() && lives.UnlimitedRemainTime().IsPellu();
        if (hasUnlimitedRunOut || (!lives.IsFull() && lives.RemainTime().IsPellu()))
            lives.Update();
    }
    UpdateUI();
}

void UI_LivesInfo::UpdateUI() {
    using enum CollectorItemType;
    const ILives& lives = *UiLinks::Lives;
    const bool isUnlimited = lives.IsUnlimited();
    _imgIconLives->SetSprite(ResourceUtil::GetSpriteKeyFromItemType(isUnlimited ? UnlimitedLives : Lives, 0));
    _imgUnlimitedLiveCount->SetShown(isUnlimited);
    _txtUnlimitedCount->SetShown(isUnlimited);
    _txtCount->SetShown(!isUnlimited);
    if (_imgAdd)
        _imgAdd->SetActive(!isUnlimited && !lives.IsFull());
    (isUnlimited ? _txtUnlimitedCount : _txtCount)->SetText(lives.Current());
    if (isUnlimited)
        _txtTimer->SetText(lives.UnlimitedRemainTime().FormatTime());
    else
        _txtTimer->SetText(lives.IsFull() ? Main::Locale().Get(UiArt::kLivesFull) : lives.RemainTime().FormatTime());
}

void UI_LivesInfo::OnButton() {
    // The same condition as for the plus mark in UpdateUI; the two must change together.
    if (!UiLinks::Lives->IsFull() && !UiLinks::Lives->IsUnlimited())
        UiLinks::OnLivesRefillWanted();
}

} // namespace wf
