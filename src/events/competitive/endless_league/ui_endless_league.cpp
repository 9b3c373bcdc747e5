/*
 * Each panel here reads the manager or the saved league record afresh whenever its Set runs. The
 * invitation plays the gate's entry, then records that the player takes part and tells its
 * subscribers, which is also what lets the lobby icon appear. The ranking panel has two views, and
 * the saved claimed flag chooses between them: while a result waits, it lists the ended period and
 * can be left only through the continue button, which settles the period and restores the lobby's
 * home.
 */
#include "events/competitive/endless_league/ui_endless_league.h"

#include "core/locale/localization_manager.h"
#include "engine/animation/rig_data.h"
#include "engine/routine/task.h"
#include "lobby/home/ui_lobby_panel_home.h"
#include "lobby/root/ui_lobby_scene.h"
#include "save/prefs.h"
#include "save/records/events/endless_league_prefs.h"
#include "save/records/guide_prefs.h"
#include "ui/base/ui_text.h"
#include "ui/characters/spine_controller.h"
#include "ui/rewards/ui_collector_item.h"
#include "ui/system_language.h"
#include "ui/widgets/ui_info_page.h"
#include "ui/widgets/ui_profile_avatar.h"
#include "ui/widgets/ui_remain_time.h"

namespace wf {
namespace {

// The ranking panel asks for this key and the guide page sets it, so both must use the same one.
constexpr char kGuide[] = "EndlessLeague";
/// The title says "Endless League" in the player's language: English (and every other), Japanese, Korean.
constexpr std::array<std::string_view, 3> kTitles{"EndlessLeague_Title_EN", "EndlessLeague_Title_JP",
                                                  "EndlessLeague_Title_KR"};
constexpr float kFadeDelay = 0.1f;
constexpr float kFadeSeconds = 0.1f;
/// The gate's clips: torches burning, and its doors opening as the player walks in.
constexpr std::string_view kGateIdle = "Idle";
constexpr std::string_view kGateEnter = "EnterArena";

EndlessLeaguePrefs& League() {
    return Prefs::Get<EndlessLeaguePrefs>();
}

} // namespace

// ---- UI_EndlessLeagueMedal

void UI_EndlessLeagueMedal::Initialize() {
    _txtMedalValue = Need<UI_Text>("txtMedalValue");
}

void UI_EndlessLeagueMedal::Set(int medalCount) {
    _txtMedalValue->SetText(medalCount);
}

// ---- UI_EndlessLeaderboard_Item

void UI_EndlessLeaderboard_Item::Initialize() {
    _medals = Need<UI_EndlessLeagueMedal>();
    _imgMedal = Find<UI_Image>("imgMedal");
    _txtRank = Need<UI_Text>("txtRank");
    _avatar = Need<UI_ProfileAvatar>();
    _reward = Need<UI_CollectorItem>("UI_CollectorItem");
    _txtMedalValue = &_medals->GetNode().Need<UI_Text>("txtMedalValue");
    _background = GetNode().Find<UI_Image>("imgBackground");
}

// The prize is worked out from the rank, so the rank must already be final when the row is filled.
// A row without medals hides its counter instead of showing a 0.
void UI_EndlessLeaderboard_Item::Set(const EndlessLeagueRankData& data) {
    _txtRank->SetText(data.Rank);
    RankingRow::ShowMedal(_imgMedal, data.Rank);
    _avatar->Set(data.AvatarType, data.FrameType, data.PlayerName);
    _medals->SetShown(data.MedalCount > 0);
    _medals->Set(data.MedalCount);
    _isMe = data.IsMe;
    _background->SetSprite(_isMe ? "Leaderboard_box_me03" : "Leaderboard_box_you03");
    RankingRow::ShowPrize(*_reward, EndlessLeagueManager::RankReward(data.Rank));
}

// ---- UI_Panel_EndlessLeague

void UI_Panel_EndlessLeague::Initialize() {
    _imgTitle = Need<UI_Image>("imgTitle");
    _btnEnter = Need<UI_Button>("btnEnter");
    _btnClose = Need<UI_Button>("btnClose");
    _txtDesc02 = Need<UI_Text>("txtDesc02");
    _enterArt = Need<SpineController>("EnterArena");
    _btnEnter->SetEvent(this, &UI_Panel_EndlessLeague::OnEnter);
    _btnClose->SetEvent(this, [this] { Close(); });
}

// Undoes what an earlier entry left behind: both buttons inactive, and the enter button and the
// text faded to nothing.
void UI_Panel_EndlessLeague::Set() {
    _imgTitle->SetSprite(kTitles[SystemLanguageIndex()]);
    for (UI_Button* button : {_btnEnter, _btnClose})
        button->SetActive(true);
    _btnEnter->GetNode().SetOpacity(1);
    _txtDesc02->GetNode().SetOpacity(1);
    _enterArt->PlayAnimation(kGateIdle, true);
}

void UI_Panel_EndlessLeague::OnEnter() {
    // Once: both buttons rest for the whole sequence.
    _btnEnter->SetActive(false);
    _btnClose->SetActive(false);
    // The task is kept in a member so that OnDisable can stop it midway.
    _sequence = PlayEnterSequence();
}

// With a gate clip of 2 seconds the steps take about 2.1 seconds: 0.1 of waiting, a frame during
// which the fade begins, then the clip's length. The fade is not awaited, as it runs beside the
// clip.
Task<> UI_Panel_EndlessLeague::PlayEnterSequence() {
    _enterArt->PlayAnimation(kGateEnter, false);
    co_await RealSeconds(kFadeDelay);
    _btnEnter->GetNode().TweenOpacity(0, kFadeSeconds);
    _txtDesc02->GetNode().TweenOpacity(0, kFadeSeconds);
    co_await NextFrame();
    // As long as the gate's present clip runs.
    const Rig& gate = _enterArt->GetSkeleton();
    // Without rig data or a matching clip the wait is 0 seconds, so a missing animation does not
    // keep the player out.
    const RigData::Clip* clip = gate.Data() ? gate.Data()->FindClip(gate.CurrentClip()) : nullptr;
    co_await Seconds(clip ? clip->length : 0);
    // Saved before the event goes out, so that subscribers who ask whether the icon should show
    // already find the player taking part.
    League().SetIsParticipated(true);
    // Must come before CloseImmediate, which clears the subscribers.
    OnEnterArena.Raise();
    CloseImmediate();
}

void UI_Panel_EndlessLeague::CloseImmediate() {
    OnEnterArena.Clear();
    Main::UI().ClosePanel(this);
}

// A sequence stopped here before its last steps neither records the participation nor raises the
// event.
void UI_Panel_EndlessLeague::OnDisable() {
    _sequence.Stop();
    UI_Panel::OnDisable();
}

// ---- UI_Panel_EndlessLeaderboard

void UI_Panel_EndlessLeaderboard::Initialize() {
    _remainTime = Need<UI_RemainTime>();
    _btnClose = Need<UI_Button>("btnClose");
    _scroll = Need<ScrollView>();
    _result.Initialize(GetNode(), _scroll->GetNode());
    _list.Initialize(*_scroll);
    _btnClose->SetEvent(this, [this] { Close(); });
    Need<UI_Button>("btnInfo")->SetEvent(this, [] { Main::UI().OpenPanel<UI_Panel_EndlessLeague_InfoPage>()->Set(); });
    _result.ContinueButton().SetEvent(this, &UI_Panel_EndlessLeaderboard::OnContinue);
}

// On a first visit the guide is opened as well, and the ranking is still filled behind it.
void UI_Panel_EndlessLeaderboard::Set() {
    EndlessLeagueManager& league = Main::EndlessLeague();
    if (!Prefs::Get<GuidePrefs>().GetGuide(kGuide))
        Main::UI().OpenPanel<UI_Panel_EndlessLeague_InfoPage>()->Set();
    _remainTime->Set(league.IsContentUnlocked() ? league.GetRemainWeeklyResetTime()
                                                : Main::Locale().Get("General", "Finished"));
    // An unclaimed period switches everything below: the result is shown, the close button goes,
    // and the rows come from the period that ended.
    const bool isPending = !League().IsClaimed();
    ShowResult(isPending);
    _btnClose->SetShown(!isPending);
    _rows = isPending ? league.GetResultRankingList() : league.GetRankingList();
    const int myIndex = RankingRow::IndexOfMine(_rows);
    // Reads the member and not a local list, because the rows may be asked for again after this
    // method has returned. So _rows has to be set before the list is shown.
    const auto fill = [this](UI_EndlessLeaderboard_Item& item, int index) { item.Set(_rows[index]); };
    // When the player is not among the rows the index is negative, and an empty function is passed
    // in place of the one that fills the player's own row.
    _list.Show(static_cast<int>(_rows.size()), myIndex, fill,
               myIndex < 0 ? RankingList<UI_EndlessLeaderboard_Item>::Fill{} : fill);
    // Set can run again on the same panel; without the removal each scroll would then be handled
    // twice.
    _scroll->OnScrolled.Remove(this);
    _scroll->OnScrolled.Add(this, [this](Vec2) { _list.OnScrolled(); });
}

void UI_Panel_EndlessLeaderboard::OnDisable() {
    _scroll->OnScrolled.Remove(this);
    UI_Panel::OnDisable();
}

void UI_Panel_EndlessLeaderboard::ShowResult(bool isShown) {
    if (!isShown)
        return _result.Hide();
    const EndlessLeaguePrefs& league = League();
    const int reward = league.PendingRewardAmount.Value();
    // A rank without a prize still has to be confirmed, only under another label.
    _result.Show(league.LastRank.Value(), reward, reward > 0 ? "CLAIM" : "Confirm");
}

// The period is settled first, so the home screen is restored with the new period in place.
// Without a lobby, or without its home panel, only that restoring is skipped.
void UI_Panel_EndlessLeaderboard::OnContinue() {
    _result.PayAndStartOver(Main::EndlessLeague());
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current()) {
        if (auto* home = lobby->GetNode().Find<UI_LobbyPanel_Home>())
            home->RestoreLobbyFromArena();
    }
    Close();
}

// ---- UI_EndlessLeagueIcon

void UI_EndlessLeagueIcon::Initialize() {
    UI_Button::Initialize();
    _txtRemainTime = Need<UI_Text>("txtRemainTime");
    _txtRank = Need<UI_Text>("txtRank");
    SetEvent(this, [] { Main::UI().OpenPanel<UI_Panel_EndlessLeaderboard>()->Set(); });
}

bool UI_EndlessLeagueIcon::ShouldShow() const {
    return Main::EndlessLeague().IsContentUnlocked() && League().IsParticipated();
}

// A hidden icon keeps its old texts; they are renewed by the next call that finds it due to show.
void UI_EndlessLeagueIcon::Set() {
    if (!ShouldShow())
        return;
    _txtRemainTime->SetText(Main::EndlessLeague().GetRemainWeeklyResetTime());
    _txtRank->SetText(fmt::format("#{}", Main::EndlessLeague().GetMyRank()));
}

// Only the time is renewed here. The rank stays as the last Set found it.
void UI_EndlessLeagueIcon::OnUpdate() {
    _txtRemainTime->SetText(Main::EndlessLeague().GetRemainWeeklyResetTime());
}

// ---- UI_Panel_EndlessLeague_InfoPage

void UI_Panel_EndlessLeague_InfoPage::Initialize() {
    _infoPage = Need<UI_InfoPage>();
    _infoPage->OnClose.Remove(this);
    _infoPage->OnClose.Add(this, [this] { Close(); });
}

// The guide counts as seen once it opens, not when it is closed, so opening it by the info button
// also keeps it from coming up by itself later.
void UI_Panel_EndlessLeague_InfoPage::Set() {
    _infoPage->SetShown(true);
    Prefs::Get<GuidePrefs>().SetGuide(kGuide, true);
}

} // namespace wf
