/*
 * Builds and drives the scrolling reward list of the current pass season, with its header bar,
 * bonus bar and how-to page. Set is the entry: it gives way to the reveal popup if an ended season
 * is still uncollected, otherwise it binds the theme, builds the rows once and calls RefreshUI.
 * RefreshUI compares the saved level with the level last displayed and either draws the present
 * state or replays the levels gained between them. Theme loading and purchases come in later
 * through callbacks, which redraw the page and are dropped in OnDisable.
 */
#include "collection/lucky_pass/ui_panel_lucky_pass.h"

#include "collection/lucky_pass/lucky_pass_manager.h"
#include "collection/lucky_pass/ui_lucky_pass_item.h"
#include "collection/lucky_pass/ui_lucky_pass_popups.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"
#include "monetize/iap/iap.h"
#include "save/prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "shop/packages/lucky_pass_effects.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_remain_time.h"

#include <fmt/format.h>

#include <cmath>

namespace wf {
namespace {

LuckyPassPrefs& Pass() {
    return Prefs::Get<LuckyPassPrefs>();
}

std::string PassName() {
    return Main::Locale().Get("General", NameOf(Main::Lucky().LuckyPassType()));
}

// The pattern is handed over as a runtime string, so the compiler does not check it. It has to
// accept two integers, the value first, or fmt throws when the text is built.
std::string Fraction(int value, int of) {
    return fmt::format(fmt::runtime(UI_Panel_LuckyPass::FormattedOriginalText), value, of);
}

} // namespace

// ---- The how-to page

void UI_LuckyPass_InfoPage::Initialize() {
    UI_InfoPage::Initialize();
    _imgTitle = Find<UI_Image>("imgTitle");
    _imgCollectKeys = Find<UI_Image>("imgCollectKeys");
    _imgUnlockRewards = Find<UI_Image>("imgUnlockRewards");
}

void UI_LuckyPass_InfoPage::OnEnable() {
    UI_InfoPage::OnEnable();
    // The pictures are applied at once in case the theme is already there. If it is not,
    // ApplyPictures returns without a change and the subscription calls it again after loading.
    ApplyPictures();
    Main::Lucky().OnLuckyResourceLoaded.Add(this, &UI_LuckyPass_InfoPage::ApplyPictures);
}

void UI_LuckyPass_InfoPage::OnDisable() {
    Main::Lucky().OnLuckyResourceLoaded.Remove(this);
    UI_InfoPage::OnDisable();
}

void UI_LuckyPass_InfoPage::ApplyPictures() {
    LuckyPassManager& pass = Main::Lucky();
    const LuckyPassResurceSO* theme = pass.LuckyPassResurce();
    if (!theme)
        return;
    for (auto [image, reference] : {std::pair{_imgTitle, &theme->Info.imgTitle},
                                    {_imgCollectKeys, &theme->Info.imgCollectKeys},
                                    {_imgUnlockRewards, &theme->Info.imgUnlockRewards}}) {
        // An absent widget or a sprite that cannot be had yet is passed over, so the picture
        // already on the page stays.
        if (const Sprite* sprite = image ? pass.GetSprite(*reference) : nullptr)
            image->SetSprite(sprite);
    }
}

// ---- The panel

void UI_Panel_LuckyPass::Initialize() {
    if (UI_Button* close = Find<UI_Button>("btnClose"))
        close->SetEvent(this, &UI_Panel_LuckyPass::Close);
    // A layout may leave out some of these widgets. Find then gives null, which is why the code
    // below tests a widget before it uses it.
    _imgBonus = Find<UI_Image>("imgBonus");
    _txtTitlePassName = Find<UI_Text>("txtTitlePassName");
    _txtDividePassName = Find<UI_Text>("txtDividePassName");
    _txtInfoDesc = Find<UI_Text>("txtInfoDesc");
    _txtBonusDesc = Find<UI_Text>("txtBonusDesc");
    _scrollView = Find<ScrollView>("UI_LuckyPass_ScrollView");
    _content = Find("UI_LuckyPass_Content");
    _btnActivate = Find<UI_Button>("btnActivate");
    if (_btnActivate)
        _btnActivate->SetEvent(this, &UI_Panel_LuckyPass::OnOpenPurchase);
    if (UI_Button* info = Find<UI_Button>("btnInfo"))
        info->SetEvent(this, &UI_Panel_LuckyPass::OnOpenInfo);
    _slider = Find<Slider>("Slider");
    _txtSlider = Find<UI_Text>("txtSlider");
    _txtCatBox = Find<UI_Text>("txtCatBox");
    _remainTime = Find<UI_RemainTime>("UI_RemainTime");
    _bonusSlider = Find<Slider>("UI_Bonus_Slider");
    _bonusValue = Find<UI_Text>("UI_Bonus_Value");
    _infoPage = Find<UI_LuckyPass_InfoPage>();
    // Has to come after _slider is looked up, because the binding falls back to the slider's own
    // fill image.
    BindSeasonResources();
    // Keeps a pointer into the table rather than a copy. Without a table it stays null: no rows
    // are built and RequiredExpOf answers 0.
    if (const LuckyPassDataTableSO* table = Main::Lucky().LuckyPassDataTable())
        _dataTable = &table->GetActiveTable();
}

// Puts a theme picture on a named child. An empty name, a missing child or a missing sprite leaves
// the present picture as it is.
void UI_Panel_LuckyPass::ApplyPicture(std::string_view child, const std::string& reference) {
    UI_Image* image = child.empty() ? nullptr : Find<UI_Image>(child);
    if (const Sprite* sprite = image ? Main::Lucky().GetSprite(reference) : nullptr)
        image->SetSprite(sprite);
}

// Runs at initialization, when theme resources arrive and when Set finds another pass type, so it
// must bear being repeated; SpawnDecorations clears its earlier widgets for that reason.
void UI_Panel_LuckyPass::BindSeasonResources() {
    LuckyPassManager& pass = Main::Lucky();
    if (const LuckyPassResurceSO* theme = pass.LuckyPassResurce()) {
        const auto& panel = theme->Panel;
        ApplyPicture("imgTop", panel.imgTop);
        ApplyPicture("imgReward", panel.imgReward);
        ApplyPicture("imgPassInfo", panel.imgPassInfo);
        ApplyPicture("imgMiddle", panel.imgMiddle);
        ApplyPicture("imgSliderBackground", panel.imgSliderBackground);
        ApplyPicture("imgSliderFill", panel.imgSliderFill);
        // The bar's fill may carry the slot's name, or else the bar's own name for it.
        UI_Image* fill = _slider && !Find("imgSliderFill") ? _slider->GetNode().Find<UI_Image>("Fill") : nullptr;
        // Used only when no child is called "imgSliderFill", in which case the ApplyPicture call
        // above had nothing to change.
        if (const Sprite* sprite = fill ? pass.GetSprite(panel.imgSliderFill) : nullptr)
            fill->SetSprite(sprite);
        ApplyPicture("imgIconKey", panel.imgIconKey);
        ApplyPicture("imgCatBox", panel.imgCatBox);
        ApplyPicture("imgDivideBar", panel.imgDivideBar);
        ApplyPicture("imgPurchased", panel.imgPurchased);
        ApplyPicture("imgBottomBackground", panel.imgBottomBackGround);
        ApplyPicture("imgBonus", panel.imgBonusBox);
        SpawnDecorations();
    }
    // Recorded with or without a theme, so Set does not bind again for the same type. A theme that
    // arrives later is bound by HandleLuckyResourceLoaded, which does not look at the type.
    _boundPassType = pass.LuckyPassType();
}

// The theme's animations go under "SpineField"; its pictures under "DecoField", those behind the rewards before the
// reward field and those in front of them last.
void UI_Panel_LuckyPass::SpawnDecorations() {
    LuckyPassManager& pass = Main::Lucky();
    // Not tested for null, since BindSeasonResources calls this only once it has found a theme.
    // Any new caller must make the same check.
    const LuckyPassResurceSO* theme = pass.LuckyPassResurce();
    // Removes what an earlier binding spawned, newest first, or decorations would pile up with
    // each binding. A handle whose widget is already gone gives null and is skipped.
    for (auto spawned = _spawnedDecos.rbegin(); spawned != _spawnedDecos.rend(); ++spawned) {
        if (UI* widget = spawned->Get())
            Main::UI().Destroy(widget);
    }
    _spawnedDecos.clear();
    if (Node* spineField = Find("SpineField")) {
        for (const SpineSelection& selection : theme->Spine.Entries) {
            UI_SpineController* spine = Main::UI().CreateComponent<UI_SpineController>(spineField);
            if (!spine)
                continue;
            spine->GetNode().SetAsLastSibling();
            spine->Apply(selection);
            _spawnedDecos.emplace_back(spine);
        }
    }
    Node* decoField = Find("DecoField");
    if (!decoField)
        return;
    const Node* rewardField = Find("RewardField");
    // Back decorations are inserted from the reward field's own index, each pushing it one place
    // on. With the field at index 2, two decorations take 2 and 3 and the field ends at 4, drawn
    // over them. If the field is not a direct child of the decoration field, they start at index
    // 0.
    int position = rewardField && rewardField->Parent() == decoField ? rewardField->SiblingIndex() : 0;
    // The n-th decoration of each kind stands where the page's "BackSpot<n>" or "FrontSpot<n>" marks.
    const auto spawn = [&](const SpriteReference& reference, std::string_view spot) -> UI_Image* {
        UI_Image* deco = Main::UI().CreateComponentByName<UI_Image>("UI_LuckyPassDeco", decoField);
        if (!deco)
            return nullptr;
        deco->SetSprite(pass.GetSprite(reference));
        // Without a mark of that name the decoration keeps the placement it was created with.
        if (const Node* mark = decoField->Find(spot)) {
            deco->GetNode().SetAnchors(mark->AnchorMin(), mark->AnchorMax());
            deco->GetNode().SetAnchoredPosition(mark->AnchoredPosition());
        }
        _spawnedDecos.emplace_back(deco);
        return deco;
    };
    int number = 0;
    for (const SpriteReference& reference : theme->Panel.BackDecos) {
        // The spot number rises even when a widget cannot be created, so the second reference
        // still goes to "BackSpot2" if the first one failed. The sibling position moves on only
        // for a widget that exists, which leaves no gap.
        if (UI_Image* deco = spawn(reference, fmt::format("BackSpot{}", ++number)))
            deco->GetNode().SetSiblingIndex(position++);
    }
    number = 0;
    for (const SpriteReference& reference : theme->Panel.FrontDecos) {
        if (UI_Image* deco = spawn(reference, fmt::format("FrontSpot{}", ++number)))
            deco->GetNode().SetAsLastSibling();
    }
}

// Pictures are bound first, then the rows are redrawn. This may happen in the middle of a level
// replay, which RefreshRows takes care not to disturb.
void UI_Panel_LuckyPass::HandleLuckyResourceLoaded() {
    BindSeasonResources();
    RefreshRows();
}

void UI_Panel_LuckyPass::Set(bool openInfo) {
    LuckyPassManager& pass = Main::Lucky();
    // A season that the player has not collected yet comes first. The page, still coming in, stays under it, and the
    // reveal fills it afresh for the new season.
    if (pass.ValidateResetMonth()) {
        Main::UI().OpenPopup<UI_Popup_LuckyPassReveal>()->Set();
        Close();
        return;
    }
    pass.OnLuckyResourceLoaded.Add(this, &UI_Panel_LuckyPass::HandleLuckyResourceLoaded);
    if (_boundPassType != pass.LuckyPassType())
        BindSeasonResources();

    const std::string name = PassName();
    for (UI_Text* text : {_txtTitlePassName, _txtDividePassName}) {
        if (text)
            text->SetText(name);
    }
    if (_txtInfoDesc)
        _txtInfoDesc->SetText(Main::Locale().Get("General", "LuckyPassDesc09", "LuckyPassType", name));
    if (_txtBonusDesc)
        _txtBonusDesc->SetText(Main::Locale().Get("General", "LuckyPassDesc05", "LuckyPassType", name));

    // Brings the list back to its start. RefreshUI further down then moves the content to the
    // player's level, so this position holds only until that call.
    if (_scrollView)
        _scrollView->SetVerticalPosition(1);
    else if (_content)
        _content->SetAnchoredPosition({_content->AnchoredPosition().x, 0});
    // Rows are built on the first opening and reused afterwards. They must exist before RefreshUI,
    // which sets their looks and animates them.
    if (_luckyPassItems.empty())
        InstantiateLuckyPassItem();
    if (auto* effect = Find<LuckyPassMainEffect>())
        effect->Set(1);
    RefreshUI();

    if (_infoPage)
        _infoPage->SetShown(openInfo);
    // Each season offers the premium track by itself once, after the how-to page when that is up.
    LuckyPassPrefs& record = Pass();
    // The flag is set before the popup opens, so an offer that the player dismisses does not come
    // back by itself in later openings.
    if (!record.IsPurchased.Value() && !record.ShownPurchasePopup()) {
        record.SetShownPurchasePopup(true);
        if (_infoPage && openInfo) {
            // The handler removes itself on its first call. Otherwise each later closing of the
            // how-to page, opened again from btnInfo, would bring up the offer.
            _infoPage->OnClose.Add(this, [this] {
                _infoPage->OnClose.Remove(this);
                OnOpenPurchase();
            });
        } else {
            OnOpenPurchase();
        }
    }
}

void UI_Panel_LuckyPass::InstantiateLuckyPassItem() {
    if (!_content || !_dataTable)
        return;
    // Rows are stored in the order of the table, and the replay finds them by position, not by
    // key: level 1 belongs to position 0. The table's order therefore has to follow the levels.
    for (const auto& [key, data] : *_dataTable) {
        auto* row = Main::UI().CreateComponentByName<UI_LuckyPassItem>(LuckyPassManager::ItemPrefabName(), _content);
        if (!row)
            continue;
        // Each row is named after its level, as a script finds it: "Level3/UI_LuckyPassItemFree".
        row->GetNode().SetName(fmt::format("Level{}", key));
        row->Set(key, data);
        _luckyPassItems.push_back(row);
    }
    // The premium widget of the first row opens the offer. Once the pass is bought, OnOpenPurchase
    // returns at once.
    if (!_luckyPassItems.empty())
        _luckyPassItems.front()->GetPremiumButton().SetEvent(this, &UI_Panel_LuckyPass::OnOpenPurchase);
    if (Node* bonus = Find("BonusField")) {
        // The height is read before the field moves to its new parent and anchors. Anchored across
        // the full width with a size delta of {0, height}, it then spans the content and keeps its
        // old height, below the last row.
        const float height = bonus->Size().y;
        bonus->SetParent(_content);
        bonus->SetAsLastSibling();
        bonus->SetAnchors({0, 0}, {1, 0});
        bonus->SetPivot({0.5f, 0});
        bonus->SetSizeDelta({0, height});
    }
    // The content's size is read just below for the bottom background, so the layout has to take
    // in the new rows and the bonus field first.
    Layout::Rebuild(*_content);
    if (Node* bottom = Find("imgBottomBackground"))
        bottom->SetSizeDelta({bottom->SizeDelta().x, _content->Size().y});
}

// Gives null for a position off either end, so the replay can ask for the row of level 0, which is
// position -1, or of a level past the last row.
UI_LuckyPassItem* UI_Panel_LuckyPass::RowAt(int position) const {
    if (position < 0 || position >= static_cast<int>(_luckyPassItems.size()))
        return nullptr;
    return _luckyPassItems[static_cast<size_t>(position)];
}

// A level above the maximum uses the requirement of the last one: with a maximum of 30, level 31
// reads entry 30. A missing table or entry gives 0, so callers raise the result to at least 1
// before they divide by it or use it as a range.
int UI_Panel_LuckyPass::RequiredExpOf(int level) const {
    if (!_dataTable || _dataTable->empty())
        return 0;
    const auto found = _dataTable->find(static_cast<uint8_t>(std::min<int>(level, Main::Lucky().GetMaxLevel())));
    return found == _dataTable->end() ? 0 : found->second.RequiredExp;
}

void UI_Panel_LuckyPass::OnUpdate() {
    if (_remainTime)
        _remainTime->Set(LuckyPassManager::GetRemainTimerText());
}

void UI_Panel_LuckyPass::RefreshUI() {
    LuckyPassPrefs& record = Pass();
    // The display value is the level the player last saw on this page. Saved level 5 with display
    // level 3 means that a replay from 3 to 5 is due. Progress gained within the same level is
    // synced just below without animation.
    _isLevelUp = record.Level.Value() != record.Level.DisplayValue();
    if (!_isLevelUp) {
        record.Progress.DisplayValueSync();
        record.Level.DisplayValueSync();
    }
    if (_isLevelUp) {
        ShowLevelUpStart();
        PlayLevelUp(record.Level.DisplayValue(), record.Level.Value());
    } else {
        ShowNormalState();
    }
    const int level = _isLevelUp ? record.Level.DisplayValue() : record.Level.Value();
    // During a replay the list stands at the old level, where the bars begin to move. Level 4
    // scrolls by three row offsets, while levels 0 and 1 stay at the top.
    if (_content)
        _content->SetAnchoredPosition({_content->AnchoredPosition().x, level >= 2 ? (level - 1) * ScrollYOffset : 0});
    if (_btnActivate)
        _btnActivate->SetShown(!record.IsPurchased.Value());
    // The premium's stamp shows that it is the player's.
    if (Node* purchased = Find("imgPurchased"))
        purchased->SetActive(record.IsPurchased.Value());
    for (UI_LuckyPassItem* row : _luckyPassItems)
        row->RefreshUI();
    OnUpdate();
    const int banked = record.BonusStoredPoint();
    if (_bonusSlider) {
        _bonusSlider->SetRange(0, 1);
        // The cast keeps the division from being done in integers, where a partly filled bank
        // would show as an empty bar.
        _bonusSlider->SetValue(static_cast<float>(banked) / LuckyPassManager::kBonusBankBar);
    }
    if (_bonusValue)
        _bonusValue->SetText(fmt::format("{}/{}", banked, LuckyPassManager::kBonusBankBar));
}

void UI_Panel_LuckyPass::ShowNormalState() {
    LuckyPassManager& pass = Main::Lucky();
    const LuckyPassPrefs& record = Pass();
    const bool isMax = pass.IsMaxLevel();
    const int required = RequiredExpOf(isMax ? pass.GetMaxLevel() : record.Level.Value());
    if (_txtSlider)
        _txtSlider->SetText(Fraction(record.Progress.Value(), required));
    if (_txtCatBox)
        _txtCatBox->SetText(isMax ? std::string("MAX") : std::to_string(record.Level.Value()));
    if (_slider) {
        // The range is at least 1 wide, so a requirement of 0 does not leave the bar with an empty
        // range.
        _slider->SetRange(0, static_cast<float>(std::max(required, 1)));
        _slider->SetValue(record.Progress.Value());
    }
    for (UI_LuckyPassItem* row : _luckyPassItems)
        row->ShowLevel();
}

// Sets the header for the level last displayed, with its bar full: a requirement of 40 gives the
// text 40 of 40 and puts the slider at the end of 0 to 40. It must run before PlayLevelUp, whose
// tweens start from the slider's value and range.
void UI_Panel_LuckyPass::ShowLevelUpStart() {
    const int shown = Pass().Level.DisplayValue();
    const int required = RequiredExpOf(shown);
    if (_txtSlider)
        _txtSlider->SetText(Fraction(required, required));
    if (_txtCatBox)
        _txtCatBox->SetText(shown > Main::Lucky().GetMaxLevel() ? std::string("MAX") : std::to_string(shown));
    if (_slider) {
        _slider->SetRange(0, static_cast<float>(std::max(required, 1)));
        _slider->SetValue(static_cast<float>(required));
    }
}

// Replays the levels done since the page last showed the pass, from level `from` to `to`, one bar at a time.
void UI_Panel_LuckyPass::PlayLevelUp(int from, int to) {
    // Stops a replay that is still running, or two sequences would move the same slider and rows.
    _progressSequence.Kill();
    _progressSequence = Tween::Sequence(this);
    const LuckyPassPrefs& record = Pass();
    const int max = Main::Lucky().GetMaxLevel();
    for (int position = 0; position < static_cast<int>(_luckyPassItems.size()); ++position) {
        UI_LuckyPassItem* row = _luckyPassItems[static_cast<size_t>(position)];
        // Starting looks of the rows: from level 3, positions 0 and 1 are complete, position 2
        // shows the share last displayed and later rows are empty.
        if (position + 1 < from)
            row->SetProgressAnimated(1, true);
        else if (position == from - 1 && from - 1 < to)
            row->SetProgressAnimated(static_cast<float>(record.Progress.DisplayValue()) /
                                         static_cast<float>(std::max(RequiredExpOf(from), 1)),
                                     false);
        else
            row->SetProgressAnimated(0, false);
    }
    // Includes `to` itself. From 3 to 5, the bars of levels 3 and 4 run to their full requirement
    // and the bar of level 5 stops at the player's saved progress.
    for (int level = from; level <= to; ++level) {
        const int required = std::max(RequiredExpOf(level), 1);
        const float end = level == to ? static_cast<float>(record.Progress.Value()) : static_cast<float>(required);
        // The row before the first level has no row; nor has anything past the last.
        UI_LuckyPassItem* row = RowAt(level - 1);
        // The steps run long after this loop has ended, so they hold the row by handle and skip it
        // if it has been destroyed meanwhile.
        Handle<UI_LuckyPassItem> rowHandle(row);
        if (_slider) {
            _progressSequence.Append(Tween::To(
                                         this, [this] { return _slider->Value(); },
                                         [this, required, rowHandle](float value) {
                                             // One tweened value moves the header bar, its text
                                             // and the row's bar together. At 10 of 40 the row
                                             // stands at 0.25; the text drops decimals, so 10.7
                                             // reads as 10.
                                             _slider->SetValue(value);
                                             if (_txtSlider)
                                                 _txtSlider->SetText(Fraction(static_cast<int>(value), required));
                                             if (UI_LuckyPassItem* shown = rowHandle.Get())
                                                 shown->SetProgressAnimated(value / static_cast<float>(required),
                                                                            false);
                                         },
                                         end, ProgressAnimationDuration)
                                         .SetEase(Ease::Linear));
        }
        // Added even when there is no slider, so the level number and the row's effect still
        // follow in order. The loop's values are captured by copy because the callback runs after
        // the loop is over.
        _progressSequence.AppendCallback([this, level, max, required, rowHandle] {
            if (_txtCatBox)
                _txtCatBox->SetText(level > max ? std::string("MAX") : std::to_string(level));
            if (_slider)
                _slider->SetRange(0, static_cast<float>(required));
            if (UI_LuckyPassItem* shown = rowHandle.Get())
                shown->PlayLevelCompleteEffect(ProgressAnimationDuration);
        });
        if (level < to) {
            const int next = std::max(RequiredExpOf(level + 1), 1);
            _progressSequence.AppendCallback([this, next] {
                if (_slider) {
                    // Emptied before the range changes, so the full bar of one level does not
                    // appear as progress in the next.
                    _slider->SetValue(0);
                    _slider->SetRange(0, static_cast<float>(next));
                }
            });
        }
    }
    _progressSequence.AppendCallback([this] {
        LuckyPassPrefs& shown = Pass();
        // Only here does the displayed state catch up with the saved one. If the sequence is
        // stopped before this step, the next RefreshUI still finds the two levels apart and
        // replays them.
        shown.Progress.DisplayValueSync();
        shown.Level.DisplayValueSync();
        // Cleared before RefreshRows, which would otherwise leave out ShowLevel and keep the rows
        // in their animated look.
        _isLevelUp = false;
        RefreshRows();
    });
}

// While a replay runs, ShowLevel is held back because it would overwrite the animated bars. The
// claim widgets do not depend on the bars and are refreshed either way.
void UI_Panel_LuckyPass::RefreshRows() {
    for (UI_LuckyPassItem* row : _luckyPassItems) {
        if (!_isLevelUp)
            row->ShowLevel();
        row->RefreshUI();
    }
}

void UI_Panel_LuckyPass::OnOpenPurchase() {
    if (Pass().IsPurchased.Value())
        return;
    Main::UI().OpenPopup<UI_Popup_LuckyPassPurchase>()->Set(this);
    // The sku is ignored, so a completed purchase of any product refreshes the page. The
    // subscription lasts until OnDisable, not just until the popup closes.
    IAPCallback::OnPurchaseCompleted.Add(this, [this](const Sku&) { OnPurchaseEvent(); });
}

// The purchase is granted by those who hear of it first; the page looks once they have.
void UI_Panel_LuckyPass::OnPurchaseEvent() {
    RefreshSoon();
}

// Waiting a frame lets the other listeners of the purchase event finish, so RefreshUI reads a
// record that already holds what they granted.
Task<> UI_Panel_LuckyPass::RefreshNextFrame() {
    co_await NextFrame();
    RefreshUI();
}

void UI_Panel_LuckyPass::OnOpenInfo() {
    if (_infoPage)
        _infoPage->SetShown(true);
}

void UI_Panel_LuckyPass::OnDisable() {
    // The replay's callbacks use this panel and its slider, so it is stopped before the panel goes
    // out of use.
    _progressSequence.Kill();
    IAPCallback::OnPurchaseCompleted.Remove(this);
    Main::Lucky().OnLuckyResourceLoaded.Remove(this);
    UI_Panel::OnDisable();
}

} // namespace wf
