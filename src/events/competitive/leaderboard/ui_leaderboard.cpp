/*
 * Draws the leaderboard tab, its rows and the guide page that leads into it. Choosing a category
 * stores it in the selected type, decides whether last week's result covers the tab, and then
 * copies fresh ranked rows from the manager. The podium and the scrolling list both read that one
 * copy, so category and rows have to change together. Continuing from the result pays out, starts
 * the week over and reloads the rows. The guide page records its first closing in the saved prefs
 * before it sends the lobby to this tab.
 */
#include "events/competitive/leaderboard/ui_leaderboard.h"

#include "core/locale/localization_manager.h"
#include "events/competitive/endless_league/ui_endless_league.h"
#include "events/competitive/leaderboard/leaderboard_manager.h"
#include "events/competitive/leaderboard/leaderboard_sprite.h"
#include "lobby/root/ui_lobby_scene.h"
#include "platform/clock.h"
#include "save/prefs.h"
#include "save/records/events/leaderboard_prefs.h"
#include "save/records/guide_prefs.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/ui_collector_item.h"
#include "ui/widgets/ui_info_page.h"
#include "ui/widgets/ui_profile_avatar.h"
#include "ui/widgets/ui_remain_time.h"

namespace wf {
namespace {

// Both the key that is read and the one that is written: with a changed value, players who have
// seen the guide would count as new.
constexpr char kGuide[] = "Leaderboard";
/// Ranks beyond this are not worth a number.
constexpr int kShownRanks = 1000;

LeaderboardPrefs& Week() {
    return Prefs::Get<LeaderboardPrefs>();
}

} // namespace

// ---- UI_Leaderboard_Item

void UI_Leaderboard_Item::Initialize() {
    _imgMedal = Find<UI_Image>("imgMedal");
    _txtRank = Need<UI_Text>("txtRank");
    _avatar = Need<UI_ProfileAvatar>();
    _reward = Need<UI_CollectorItem>("UI_CollectorItem");
    _txtScoreValue = Need<UI_Text>("txtScoreValue");
    _txtScoreLavel = Need<UI_Text>("txtScoreLavel");
    // May be absent from a row's layout, so Set tests it before use.
    _medals = Find<UI_EndlessLeagueMedal>();
    _background = GetNode().Find<UI_Image>("imgBackground");
}

void UI_Leaderboard_Item::Set(const LeaderboardData& data, LeaderboardType tabType) {
    const bool isWeekly = tabType == LeaderboardType::Weekly;
    _txtScoreLavel->SetText(Main::Locale().Get("General", isWeekly ? "Score" : "Level"));
    // Rank 1000 still reads "1000"; from 1001 on every row reads "+1000".
    _txtRank->SetText(data.Rank > kShownRanks ? fmt::format("+{}", kShownRanks) : std::to_string(data.Rank));
    RankingRow::ShowMedal(_imgMedal, data.Rank);
    _avatar->Set(data.AvatarType, data.FrameType, data.PlayerName);
    _txtScoreValue->SetText(data.Stage);
    if (_medals) {
        // League medals belong to the pool's views: the weekly tab hides them, and so does a count
        // of zero.
        _medals->SetShown(!isWeekly && data.MedalCount > 0);
        _medals->Set(data.MedalCount);
    }
    _isMe = data.IsMe;
    _background->SetSprite(LeaderboardSprite::GetProfileBoxSpriteKey(tabType, _isMe));
    // Zero outside the weekly tab, or the first in the World view would seem to win the weekly
    // coins.
    RankingRow::ShowPrize(*_reward, isWeekly ? LeaderboardManager::RankReward(data.Rank) : 0);
}

// ---- UI_Leaderboard

void UI_Leaderboard::Configure(const Attributes& attributes) {
    UI::Configure(attributes);
    for (auto [name, material] :
         {std::pair{"selectedMaterial", &_selectedMaterial}, std::pair{"unselectedMaterial", &_unselectedMaterial}}) {
        // An attribute that can't be read leaves its material unset, and Select then leaves the
        // label's material alone.
        TMPMaterialType type{};
        if (attributes.Read(name, type))
            *material = type;
    }
}

void UI_Leaderboard::Initialize() {
    _remainTime = Need<UI_RemainTime>();
    // The order of the children matters: a button's place in this list is cast to LeaderboardType
    // when it is pressed.
    for (Node* child : Need("Category")->Children()) {
        // Only a button on the child itself counts, not one found deeper inside it, which would
        // shift the indices after it.
        if (auto* button = child->Find<UI_Button>(); button && &button->GetNode() == child)
            _categories.push_back(button);
    }
    for (Node* child : Need("UI_Middle")->Children()) {
        if (auto* image = child->Find<UI_Image>("imgAvatar"))
            _topImages.push_back(image);
        if (auto* name = child->Find<UI_Text>("txtName"))
            _topNames.push_back(name);
    }
    _btnScrollTop = Need<UI_Button>("btnScrollTop");
    _btnScrollBottom = Need<UI_Button>("btnScrollBottom");
    _scroll = Need<ScrollView>();
    _result.Initialize(GetNode(), _scroll->GetNode());
    _list.Initialize(*_scroll);

    // The index is captured by value, so each button keeps its own.
    for (int i = 0; i < static_cast<int>(_categories.size()); ++i)
        _categories[i]->SetEvent(this, [this, i] { Select(i); });
    // Vertical positions run from 1 at the top to 0 at the bottom.
    _btnScrollTop->SetEvent(this, [this] { _scroll->SetVerticalPosition(1); });
    _btnScrollBottom->SetEvent(this, [this] { _scroll->SetVerticalPosition(0); });
    _result.ContinueButton().SetEvent(this, &UI_Leaderboard::OnContinue);
}

void UI_Leaderboard::Set() {
    ShowTimeLeft();
    // Removed before it is added, so that opening the tab again doesn't leave two handlers.
    _scroll->OnScrolled.Remove(this);
    _scroll->OnScrolled.Add(this, [this](Vec2) {
        _list.OnScrolled();
        UpdateScrollButtons();
    });
    Select(0);
}

void UI_Leaderboard::OnUpdate() {
    ShowTimeLeft();
}

void UI_Leaderboard::ShowTimeLeft() {
    // A week that has run out is closed only at the next start; until then it is over, and says so.
    const LeaderboardManager& board = Main::Leaderboard();
    _remainTime->Set(WallClock::UnixSeconds() < board.CurrentPeriodEndTime()
                         ? board.GetRemainWeeklyResetTime()
                         : Main::Locale().Get("General", "Finished"));
}

void UI_Leaderboard::OnDisable() {
    _scroll->OnScrolled.Remove(this);
}

void UI_Leaderboard::Select(int index) {
    // Stored first, because Refresh and the row callbacks read it.
    _selected = static_cast<LeaderboardType>(index);
    for (int i = 0; i < static_cast<int>(_categories.size()); ++i) {
        UI_Button& button = *_categories[i];
        button.SetSprite(LeaderboardSprite::GetLeaderboardBtnSpriteKey(i == index));
        const std::optional<TMPMaterialType>& material = i == index ? _selectedMaterial : _unselectedMaterial;
        if (material && button.ContextText())
            button.ContextText()->SetMaterial(*material);
    }
    // An unclaimed week shows its result over the weekly category only; choosing another hides it
    // without claiming.
    ShowResult(_selected == LeaderboardType::Weekly && !Week().IsClaimed());
    Refresh();
}

void UI_Leaderboard::ShowResult(bool isShown) {
    if (!isShown)
        return _result.Hide();
    const LeaderboardPrefs& week = Week();
    const int rank = week.LastRank.Value();
    const int reward = week.PendingRewardAmount.Value();
    // Rank 2 with coins owed reads "CLAIM"; rank 4, or any rank with nothing owed, reads
    // "Continue". Both end in OnContinue.
    _result.Show(rank, reward, rank <= 3 && reward > 0 ? "CLAIM" : "Continue");
}

void UI_Leaderboard::OnContinue() {
    // Payment comes first and the reload last, since the rows held until now were copied before
    // the week started over.
    _result.PayAndStartOver(Main::Leaderboard());
    ShowResult(false);
    Refresh();
}

void UI_Leaderboard::Refresh() {
    LeaderboardManager& board = Main::Leaderboard();
    // Kept in a member because the list's callbacks look rows up by index, and may do so after
    // this method has returned.
    _rows = board.GetListData(_selected);
    for (size_t k = 0; k < _topImages.size(); ++k) {
        // With only two rows, the third place hides its picture and shows "-" for a name.
        const bool hasPlace = k < 3 && k < _rows.size();
        _topImages[k]->SetShown(hasPlace);
        if (hasPlace)
            _topImages[k]->SetSprite(NameOf(_rows[k].AvatarType));
        if (k < _topNames.size())
            _topNames[k]->SetText(hasPlace ? _rows[k].PlayerName : "-");
    }
    const LeaderboardData mine = board.GetMyData(_selected);
    _list.Show(
        static_cast<int>(_rows.size()), RankingRow::IndexOfMine(_rows),
        [this](UI_Leaderboard_Item& item, int index) { item.Set(_rows[index], _selected); },
        [this, mine](UI_Leaderboard_Item& item, int) { item.Set(mine, _selected); });
    // The list has moved to its top: the buttons follow, in every category, as after any scroll.
    UpdateScrollButtons();
}

void UI_Leaderboard::UpdateScrollButtons() {
    const float position = _scroll->VerticalPosition();
    // The margin of 0.01 lets a position that is only nearly at an end count as that end. At 0.5
    // both buttons show; at 0.995 only the one to the bottom does.
    _btnScrollTop->SetShown(position < 0.99f);
    _btnScrollBottom->SetShown(position > 0.01f);
}

// ---- UI_Panel_Leaderboard_InfoPage

void UI_Panel_Leaderboard_InfoPage::Initialize() {
    _infoPage = Need<UI_InfoPage>();
    _infoPage->OnClose.Remove(this);
    _infoPage->OnClose.Add(this, &UI_Panel_Leaderboard_InfoPage::OnPageClosed);
}

void UI_Panel_Leaderboard_InfoPage::Set() {
    _infoPage->SetShown(true);
}

void UI_Panel_Leaderboard_InfoPage::OnPageClosed() {
    Close();
    GuidePrefs& guides = Prefs::Get<GuidePrefs>();
    // Only the first closing changes the prefs; later ones just go on to the tab.
    if (!guides.GetGuide(kGuide)) {
        guides.SetGuide(kGuide, true);
        // A week that ended with coins owed keeps its result until the tab's claim takes them: claimed now, the
        // coins would never be shown, and the next start would rank the old week over again.
        if (Week().PendingRewardAmount.Value() <= 0)
            Week().SetIsClaimed(true);
        Main::Leaderboard().SetLastActiveTime();
    }
    // Without a current lobby the page simply closes.
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
        lobby->OnTabSelect(TabType::Leaderboard);
}

} // namespace wf
