/*
 * Shows one level of the pass as a row, with a free and a premium claim widget on it. A level's
 * data enters through UI_LuckyPassItem::Set, which hands each widget its rewards and then draws
 * the row. What is drawn follows the level's DisplayValue, which can lag behind the saved Value
 * while a level-up is replayed; what a tap may claim follows Value. Initialize must come before
 * Set, since it finds the parts and the pictures.
 */
#include "collection/lucky_pass/ui_lucky_pass_item.h"

#include "collection/lucky_pass/lucky_pass_manager.h"
#include "core/audio/audio_manager.h"
#include "core/main.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls/slider.h"
#include "monetize/analytics/event_manager.h"
#include "save/prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_util.h"
#include "ui/rewards/ui_collector_item.h"

#include <fmt/format.h>

#include <cmath>

namespace wf {
namespace {

LuckyPassPrefs& Pass() {
    return Prefs::Get<LuckyPassPrefs>();
}

/// The month's own picture, or else the plain pass's.
const Sprite* Themed(std::string_view format, std::string_view suffix) {
    // The format takes the theme's name and then the suffix: for the plain pass, "Box_{}_{}" with
    // "01" gives "Box_LuckyPass_01". When neither picture exists the result is null.
    const std::string month(NameOf(Main::Lucky().LuckyPassType()));
    if (const Sprite* sprite = Sprite::Find(fmt::format(fmt::runtime(format), month, suffix)))
        return sprite;
    return Sprite::Find(fmt::format(fmt::runtime(format), NameOf(LuckyPassType::LuckyPass), suffix));
}

} // namespace

// ---- The claim widget

void UI_LuckyPassProvide::Initialize() {
    _icon = Need<UI_CollectorItem>("UI_CollectorItem");
    // Parts taken with Find may be missing from a prefab and are checked for null before use;
    // those taken with Need are used without a check.
    _imgFrame = Find<UI_Image>("imgFrame");
    _imgBlock = Find("imgBlock");
    _checkMarker = Find("UI_CheckMarker");
    _claimView = Find("UI_ClaimView");
    _lockMarker = Find("UI_LockMarker");
    SetEvent(this, &UI_LuckyPassProvide::OnButton);
}

void UI_LuckyPassProvide::Set(uint8_t levelIndex, std::vector<CollectorItem> collectorItemsData, bool isPremium) {
    _levelIndex = levelIndex;
    _collectorItemsData = std::move(collectorItemsData);
    _isPremium = isPremium;
    SetupIcon();
    if (_isPremium && _imgFrame) {
        // The lowest bit alternates the frames from level to level: level 4 takes picture 0, level
        // 5 picture 1.
        if (const Sprite* frame = Themed("Passbox_{}_{}", std::to_string(_levelIndex & 1)))
            _imgFrame->SetSprite(frame);
    }
    UpdateUIState();
}

void UI_LuckyPassProvide::SetupIcon() {
    const LuckyPassDataTableSO* table = Main::Lucky().LuckyPassDataTable();
    const auto level = table ? table->Table.find(_levelIndex) : LuckyPassTable::const_iterator{};
    // The null check must stay first: without a table, level is an iterator of no map and must not
    // be compared.
    if (!table || level == table->Table.end())
        return;
    const LuckyPassData& data = level->second;
    // The box follows the number of rewards, so three rewards give box 3, unless the level names a
    // box of its own for this side.
    int box = static_cast<int>(_collectorItemsData.size());
    if (_isPremium ? data.UseCustomBoxPremium : data.UseCustomBoxNormal)
        box = _isPremium ? data.CustomBoxIndexPremium : data.CustomBoxIndexNormal;
    _icon->Set(_collectorItemsData, box);
    // The widget takes every tap, and lists the rewards itself when it cannot claim them.
    _icon->GetImage().SetCatchesPointer(false);
    _icon->SetActive(false, false);
}

bool UI_LuckyPassProvide::IsPurchased() const {
    return Pass().IsPurchased.Value();
}

bool UI_LuckyPassProvide::GetReceivedCheck() const {
    return _isPremium ? Pass().IsPremiumRewardReceived(_levelIndex) : Pass().IsNormalRewardReceived(_levelIndex);
}

void UI_LuckyPassProvide::UpdateUIState() {
    const auto& level = Pass().Level;
    const bool taken = GetReceivedCheck();
    const bool locked = _isPremium && !IsPurchased();
    // While a level-up is replayed the shown level counts as done too. With 4 shown and 6 saved,
    // levels 0 to 4 are done and 5 waits its turn; with 4 in both, only 0 to 3 are.
    const bool isDone = _levelIndex < level.DisplayValue() ||
                        (level.DisplayValue() != level.Value() && level.DisplayValue() == _levelIndex);
    const bool claimable = !taken && !locked && isDone;
    if (_imgBlock)
        _imgBlock->SetActive(taken);
    if (_checkMarker)
        _checkMarker->SetActive(taken);
    if (_claimView)
        _claimView->SetActive(claimable);
    if (_lockMarker)
        _lockMarker->SetActive(locked);
}

void UI_LuckyPassProvide::OnButton() {
    const bool isOpen = !_isPremium || IsPurchased();
    // The saved level decides, not the shown one, so a completed level can be claimed before its
    // replay has reached it.
    if (isOpen && _levelIndex < Pass().Level.Value() && !GetReceivedCheck())
        ClaimReward();
    else
        _icon->ShowMessage();
}

void UI_LuckyPassProvide::ClaimReward() {
    if (GetReceivedCheck())
        return;
    Main::Event().OnClaimPassReward(_isPremium, _levelIndex);
    // Marked first: the first level's premium raises the lives' cap, which the lives it brings must already meet.
    Pass().SetRewardReceived(_levelIndex, true, _isPremium);
    const Vec2 from = GetNode().WorldPosition();
    for (const CollectorItem& item : _collectorItemsData)
        ItemUtil::SaveWithItemsData(item, from);
    UpdateUIState();
}

// ---- The row

void UI_LuckyPassItem::Initialize() {
    _progressBar = Find<Slider>("UI_LuckyPassItemProgressBar");
    _txtLevel = Find<UI_Text>("UI_LuckyPassItemLevel");
    _levelBadge = Find("LevelBadge");
    _icon = Find<UI_Image>("UI_LuckyPassItemProgressIcon");
    _background = Find("Background");
    _free = Need<UI_LuckyPassProvide>("UI_LuckyPassItemFree");
    _premium = Need<UI_LuckyPassProvide>("UI_LuckyPassItemPremium");
    LoadSprites();
}

void UI_LuckyPassItem::LoadSprites() {
    // ApplyLevelState picks by index: 0 and 3 are the active and inactive look of the first and
    // last row, 1 and 2 those of the rows between.
    _sprites = {Themed("Box_{}_{}", "01"), Themed("Box_{}_{}", "02"), Sprite::Get(SPRITE_NORMAL_INACTIVE),
                Sprite::Get(SPRITE_FIRST_INACTIVE)};
}

void UI_LuckyPassItem::ShowLevelText(bool isShown) {
    if (_txtLevel)
        _txtLevel->SetShown(isShown);
    if (_levelBadge)
        _levelBadge->SetActive(isShown);
}

bool UI_LuckyPassItem::IsBarShown() const {
    return _progressBar && _progressBar->GetNode().IsActiveInHierarchy();
}

void UI_LuckyPassItem::Set(uint8_t levelIndex, const LuckyPassData& luckyPassData) {
    _levelIndex = levelIndex;
    const LuckyPassDataTableSO* table = Main::Lucky().LuckyPassDataTable();
    _isLast = table && !table->GetActiveTable().empty() && table->GetActiveTable().rbegin()->first == levelIndex;
    LuckyPassManager& pass = Main::Lucky();
    _free->Set(levelIndex, pass.GetResolvedReward(luckyPassData, false), false);
    _premium->Set(levelIndex, pass.GetResolvedReward(luckyPassData, true), true);
    if (_txtLevel)
        _txtLevel->SetText(levelIndex);
    ApplyLevelState(Pass().Level.DisplayValue());
}

void UI_LuckyPassItem::SetBar(float fraction) {
    if (!_progressBar)
        return;
    _progressBar->SetValue(fraction * _progressBar->MaxValue());
}

void UI_LuckyPassItem::ApplyLevelState(int shownLevel) {
    const int k = _levelIndex;
    using enum LevelState;
    // Rows are placed against the shown level: with 4 shown, 0 to 2 are completed, 3 is Current,
    // and 4 onwards are incomplete.
    if (k < shownLevel - 1)
        _levelState = k == 0 ? FirstCompleted : _isLast ? LastCompleted : NormalCompleted;
    else if (k == shownLevel - 1) {
        if (!(k == 0 && _isLast))
            _levelState = Current;
    } else
        _levelState = k == 0 ? FirstIncomplete : _isLast ? LastIncomplete : NormalIncomplete;

    const bool firstLook = IsFirst() || _isLast;
    const bool isActive =
        _levelState != FirstIncomplete && _levelState != NormalIncomplete && _levelState != LastIncomplete;
    const bool isCompleted =
        _levelState == FirstCompleted || _levelState == NormalCompleted || _levelState == LastCompleted;
    if (_icon) {
        _icon->SetShown(true);
        _icon->SetSprite(_sprites[firstLook ? (isActive ? 0 : 3) : (isActive ? 1 : 2)]);
    }
    // The first row never shows its number, the last one only until it is reached, and those
    // between always do.
    ShowLevelText(!IsFirst() && (!_isLast || !isActive));
    if (_progressBar)
        _progressBar->GetNode().SetActive(!_isLast);
    if (_background)
        _background->SetActive(!_isLast);
    // The Current row starts with an empty bar too; SetProgressAnimated fills it.
    SetBar(isCompleted ? 1.0f : 0.0f);
}

void UI_LuckyPassItem::SetProgressAnimated(float normalizedProgress, bool isCompleted) {
    if (!IsBarShown())
        return;
    // std::clamp lets NaN through, such as the result of 0 / 0, so it is turned into 0 first.
    SetBar(std::isnan(normalizedProgress) ? 0.0f : std::clamp(normalizedProgress, 0.0f, 1.0f));
    // The caller's word is not enough: the saved level must be past this row as well.
    if (isCompleted && _levelIndex < Pass().Level.Value()) {
        const bool firstLook = IsFirst() || _isLast;
        if (_icon)
            _icon->SetSprite(_sprites[firstLook ? 0 : 1]);
        ShowLevelText(!firstLook);
        SetBar(1);
    }
    _free->UpdateUIState();
    _premium->UpdateUIState();
}

void UI_LuckyPassItem::PlayLevelCompleteEffect(float duration) {
    if (_icon) {
        Node& icon = _icon->GetNode();
        // Each half takes the full duration, so growing and shrinking back together last twice as
        // long.
        Tween::Sequence(&icon)
            .Append(icon.TweenScale(1.2f, duration))
            .Append(icon.TweenScale(1.0f, duration))
            .SetEase(Ease::OutBack);
    }
    Main::Audio().PlaySFX(SFX::ProgressUp);
    _free->UpdateUIState();
    _premium->UpdateUIState();
}

void UI_LuckyPassItem::ShowLevel() {
    ApplyLevelState(Pass().Level.DisplayValue());
}

void UI_LuckyPassItem::RefreshUI() {
    // Only the marks are redrawn; the rewards stay those given by the last Set.
    _free->UpdateUIState();
    _premium->UpdateUIState();
}

} // namespace wf
