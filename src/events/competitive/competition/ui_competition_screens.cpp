/*
 * Takes the player from the entry popup through the gathering to the race panel, and shows the
 * wait after a lost run. The wish for a doubled prize travels as a flag: the entry popup hands it
 * to the gathering, which enters the race and takes the coins, and the race panel then reads it
 * back from the saved record. Initialize looks up a template's nodes and Set fills them, so Set
 * relies on Initialize having run. Running animations are held in members so that OnRelease can
 * stop them.
 */
#include "events/competitive/competition/ui_competition_screens.h"

#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/base/random.h"
#include "events/competitive/competition/competition_art.h"
#include "events/competitive/competition/competition_manager.h"
#include "events/competitive/competition/ui_competition_profile_view.h"
#include "events/competitive/competition/ui_competition_roster.h"
#include "events/competitive/competition/ui_competition_widgets.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/guide_prefs.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_info_page.h"

#include <cmath>

namespace wf {

// ---- Entry

void UI_Popup_Competition::Initialize() {
    _txtDesc = Need<UI_Text>("txtDesc");
    Need<UI_Button>("btnStart")->SetEvent(this, &UI_Popup_Competition::OnButtonStart);
    Need<UI_Button>("btnStartDouble")->SetEvent(this, &UI_Popup_Competition::OnButtonStartDouble);
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_Competition::Close);
}

void UI_Popup_Competition::Set() {
    _txtDesc->SetText(CompetitionArt::Describe("HeavenChaseDesc01"));
    CompetitionArt::ApplyConcept(GetNode());
}

void UI_Popup_Competition::OnButtonStart() {
    auto* process = Main::UI().OpenPopup<UI_Popup_CompetitionProcess>();
    process->Set(false);
    CloseSilently(process);
}

void UI_Popup_Competition::OnButtonStartDouble() {
    PrefValue<int>& coins = Prefs::Get<CurrencyPrefs>().Currency;
    // Short of the cost the tap does nothing, so the counter can't drop below zero: with 299 coins
    // nothing happens, with 300 it shows 0.
    if (coins.Value() < DOUBLE_REWARD_COST)
        return;
    // Only the counter drops now. The coins go when the race starts, so that leaving the gathering costs nothing.
    coins.SetDisplayValue(coins.Value() - DOUBLE_REWARD_COST);
    auto* process = Main::UI().OpenPopup<UI_Popup_CompetitionProcess>();
    // The flag is still only a wish; OnButtonContinue checks the balance again before it is
    // granted.
    process->Set(true);
    CloseSilently(process);
}

// ---- The gathering

void UI_Popup_CompetitionProcess::Initialize() {
    _txtCount = Need<UI_Text>("txtCount");
    _txtContinue = Need("txtContinue");
    _imgReward = Need<UI_Image>("imgReward");
    // Appends in child order, which is also the order in which Set pops the parts in. A second run
    // would list each part twice.
    std::ranges::copy(Need("Sequences")->Children(), std::back_inserter(_sequences));
    for (Node* slot : Need("Slots")->Children())
        _profileViewSlots.push_back(slot);
    Need<UI_Button>("Background")->SetEvent(this, &UI_Popup_CompetitionProcess::OnButtonContinue);
}

// Puts the screen back to its empty start, then grows the parts in one by one; only when the last
// has landed does ShowRacers begin.
void UI_Popup_CompetitionProcess::Set(bool isDouble) {
    _imgReward->SetSprite(CompetitionArt::RewardSprite(isDouble));
    _isDouble = isDouble;
    CompetitionArt::ApplyConcept(GetNode());
    _animationCompleted = false;
    SetCountUI(0);

    for (Node* part : _sequences)
        part->SetScale(0);
    _txtContinue->SetScale(0);
    for (UI_CompetitionProfileView* view : _views)
        Main::UI().Destroy(view);
    _views.clear();

    // An earlier sequence must not complete after this point, or its callback would start the
    // gathering too early.
    _sequence.Kill();
    _sequence = Tween::Sequence(this);
    for (Node* part : _sequences)
        _sequence.Append(part->TweenScale(1, 0.25f).SetEase(Ease::OutBack, 1.2f));
    _sequence.OnComplete([this] {
        // Two gatherings at once would both fill the slots and push into _views.
        _showing.Stop();
        _showing = ShowRacers();
    });
}

// Fills the slots one after another as a coroutine. Slot 0 is the player and the others come from
// the saved field, while the count climbs in step with the slots, not with the tokens really
// shown.
Task<> UI_Popup_CompetitionProcess::ShowRacers() {
    const CompetitionManager& race = Main::Competition();
    const CompetitionPrefs& prefs = Prefs::Get<CompetitionPrefs>();
    const int players = race.Config.MaxPlayerCount;
    const int slots = static_cast<int>(_profileViewSlots.size());

    for (int i = 0; i < slots; ++i) {
        auto* view = Main::UI().CreateComponent<UI_CompetitionProfileView>(_profileViewSlots[i]);
        if (i == 0) {
            view->Set(1.0f);
            SetCountUI(1);
        } else {
            // A record that has not met the race yet has no field: its places stay empty.
            const std::vector<NisenoUser>& users = prefs.NisenoUsers();
            const NisenoUser user = i < static_cast<int>(users.size()) ? users[i] : NisenoUser{};
            view->Set(user.Avatar, user.Frame, 1.0f);
            // The division is done in floats to keep the fraction. With 100 players and 8 slots a
            // slot is worth 12.5, so slot 3 shows 37 and slot 7 shows 87; whole numbers would give
            // 36 and 84.
            SetCountUI(static_cast<int>(static_cast<float>(players) / static_cast<float>(slots) * i));
        }
        // Stored before the wait below, so that a release in the middle of the gathering finds
        // this token and destroys it.
        _views.push_back(view);
        view->PlayRevealAnimation();
        co_await Seconds(i == 0 ? 0.125f : Random::Effects().Range(0.05f, 0.1f));
    }
    // The loop stops short of the full number, at 87 in the example above, so the total is set
    // outright.
    SetCountUI(players);
    _sequence = _txtContinue->TweenScale(1, 0.25f).SetEase(Ease::OutBack, 1.2f).OnComplete([this] {
        _animationCompleted = true;
    });
}

// Shows at least 1, as the player is always there: the 0 that Set passes reads "1/100" in a race
// of 100.
void UI_Popup_CompetitionProcess::SetCountUI(int count) {
    const int players = Main::Competition().Config.MaxPlayerCount;
    _txtCount->SetText(fmt::format("{}/{}", std::clamp(count, 1, players), players));
}

// Enters the race, settles the coins and moves on to the race panel. Taps are ignored until the
// continue text has grown in.
void UI_Popup_CompetitionProcess::OnButtonContinue() {
    if (!_animationCompleted)
        return;
    CompetitionManager& race = Main::Competition();
    PrefValue<int>& coins = Prefs::Get<CurrencyPrefs>().Currency;
    // Read before Participate, so that the race's double flag and the payment below rest on the
    // same answer. A player who can no longer pay still enters, for the plain prize.
    const bool canPay = coins.Value() >= UI_Popup_Competition::DOUBLE_REWARD_COST;
    race.Participate(_isDouble && canPay);
    // Paid only if the race really runs after Participate; a refused entry takes nothing.
    if (_isDouble && canPay && race.IsRunning())
        coins.SetValue(coins.Value() - UI_Popup_Competition::DOUBLE_REWARD_COST);
    // Ends the lowered display that the entry popup set. It comes after the payment, so the
    // counter settles on the final balance whether or not coins were taken.
    coins.DisplayValueSync();

    auto* panel = Main::UI().OpenPanel<UI_Panel_Competition>();
    panel->Set(true);
    CloseSilently(panel);
}

void UI_Popup_CompetitionProcess::OnRelease() {
    UI_Popup::OnRelease();
    _sequence.Kill();
    _showing.Stop();
    for (UI_CompetitionProfileView* view : _views)
        Main::UI().Destroy(view);
    _views.clear();
}

// ---- The race panel

void UI_Panel_Competition::Initialize() {
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Panel_Competition::Close);
    Need<UI_Button>("btnInfo")->SetEvent(this, &UI_Panel_Competition::OnButtonInfo);
    _normalDescription = Need("NormalDescription");
    _failDescription = Need("FailDescription");
    _txtDescription = Need<UI_Text>("txtDescription");
    _txtLevel = Need<UI_Text>("txtLevel");
    _txtSurvivor = Need<UI_Text>("txtSurvivor");
    _imgRewardInfo = Need<UI_Image>("imgRewardInfo");
    _imgDouble = Need<UI_Image>("imgDouble");
    _infoPage = Need<UI_InfoPage>("InfoPage");
    _winPage = Need<UI_CompetitionWinPage>();
    _roster = Need<UI_CompetitionRoster>();
}

// On a first entry to a double race the badge stays hidden here, because PlayDoubleAnimation
// brings it in; on later visits it is simply shown.
void UI_Panel_Competition::Set(bool isFirstEntry) {
    const CompetitionPrefs& prefs = Prefs::Get<CompetitionPrefs>();
    const bool isDouble = prefs.IsDoubleReward();
    _imgRewardInfo->SetSprite(CompetitionArt::RewardSprite(isDouble));
    _needsDoubleAnim = isFirstEntry && isDouble;
    _imgDouble->SetShown(isDouble && !isFirstEntry);
    _winPage->SetShown(false);
    _infoPage->SetShown(false);
    if (!Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_COMPETITION)) {
        // Hooked up only for the automatic first showing of the help, so that the badge can wait
        // until the player has closed it.
        _infoPage->OnClose.Add(this, &UI_Panel_Competition::OnInfoPageClosed);
        OnButtonInfo();
    }
    CompetitionArt::ApplyConcept(GetNode());
    SetUI();
}

// Reads everything from the record and the race. At step 3 of 7 the level text is "3/7" and the
// description, unless the race is won, speaks of the 4 steps left.
void UI_Panel_Competition::SetUI() {
    const CompetitionManager& race = Main::Competition();
    const CompetitionPrefs& prefs = Prefs::Get<CompetitionPrefs>();
    const int step = prefs.Step.Value();
    const int maxStep = race.Config.MaxStep;
    _txtDescription->SetText(
        race.IsWon() ? Main::Locale().Get("General", "HeavenChaseDesc12")
                     : Main::Locale().Get("General", "HeavenChaseDesc06", "level", std::to_string(maxStep - step)));
    _txtLevel->SetText(fmt::format("{}/{}", step, maxStep));
    // The record counts surviving opponents only, so the player is added: 41 of them read as
    // "42/100".
    _txtSurvivor->SetText(fmt::format("{}/{}", prefs.GetSurvivedNisenoCount() + 1, race.Config.MaxPlayerCount));
    _normalDescription->SetActive(!race.IsInCooldown());
    _failDescription->SetActive(race.IsInCooldown());
}

void UI_Panel_Competition::OnBeforeOpen() {
    UI_Panel::OnBeforeOpen();
    _roster->Set(*this);
}

void UI_Panel_Competition::OnOpenComplete() {
    UI_Panel::OnOpenComplete();
    _roster->PlayPendingAnimation();
    // With the help page still up the badge waits for OnInfoPageClosed. If the help was closed
    // before the opening ended, the flag is already down and the badge doesn't play twice.
    if (_needsDoubleAnim && !_infoPage->IsShown())
        PlayDoubleAnimation();
}

void UI_Panel_Competition::OnButtonInfo() {
    _infoPage->SetShown(true);
    Prefs::Get<GuidePrefs>().SetGuide(Def::GUIDE_NAME_COMPETITION, true);
}

void UI_Panel_Competition::OnInfoPageClosed() {
    // Removed after one use, so closing the help from the info button later doesn't come back
    // here.
    _infoPage->OnClose.Remove(this);
    if (_needsDoubleAnim)
        PlayDoubleAnimation();
}

void UI_Panel_Competition::OpenWinPage() {
    if (!Main::Competition().CanClaimReward())
        return;
    _winPage->SetShown(true);
    _winPage->Set();
}

void UI_Panel_Competition::PlayDoubleAnimation() {
    // Lowered first, since two callers test this flag and the badge may spiral in only once.
    _needsDoubleAnim = false;
    _doubleSequence.Kill();
    Node& badge = _imgDouble->GetNode();
    // Without a parent a 1080 by 1920 area is assumed, which makes the radius 0.7 * 1920 = 1344.
    const Vec2 area = badge.Parent() ? badge.Parent()->Size() : Vec2(1080, 1920);
    const float radius = 0.7f * std::max(area.x, area.y);

    // One and a half turns inwards, ending where the badge rests.
    badge.SetAnchoredPosition(Vec2(0));
    // Must be read while the badge sits at its anchored zero, before it is moved to the start of
    // the path.
    const Vec2 rest = badge.Position();
    std::vector<Vec2> path;
    constexpr int kPoints = 40;
    for (int i = 0; i < kPoints; ++i) {
        // Dividing by kPoints - 1 makes the last point exactly t = 1, where the radius is 0 and
        // the badge is at rest. At i = 13, t is 1/3: half a turn done, two thirds of the radius
        // left.
        const float t = static_cast<float>(i) / (kPoints - 1);
        const float angle = 3 * kPi * t;
        path.push_back(rest + radius * (1 - t) * Vec2(std::cos(angle), std::sin(angle)));
    }
    badge.SetPosition(path.front());
    badge.SetScale(1.5f);
    badge.SetRotation(0);
    badge.SetOpacity(0);
    badge.SetActive(true);
    _doubleSequence = Tween::Sequence(this)
                          .Append(badge.TweenPath(path, 1.2f, PathType::CatmullRom).SetEase(Ease::InOutCubic))
                          .Join(badge.TweenSpin(360, 1.2f).SetEase(Ease::OutCubic))
                          .Join(badge.TweenScale(1, 1.2f).SetEase(Ease::OutCubic))
                          .Join(badge.TweenOpacity(1, 0.3f).SetEase(Ease::OutQuad));
}

void UI_Panel_Competition::OnRelease() {
    UI_Panel::OnRelease();
    _doubleSequence.Kill();
    _roster->OnRelease();
    _winPage->OnRelease();
}

// ---- After a lost run

void UI_Popup_CompetitionFailed::Initialize() {
    _txtDesc = Need<UI_Text>("txtDesc");
    // The result isn't kept, because the countdown rewrites its own text in OnUpdate.
    Need<UI_CompetitionTimerText>("txtTimerValue");
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_CompetitionFailed::Close);
}

void UI_Popup_CompetitionFailed::Set() {
    _txtDesc->SetText(CompetitionArt::Describe("HeavenChaseDesc09"));
    CompetitionArt::ApplyConcept(GetNode());
}

} // namespace wf
