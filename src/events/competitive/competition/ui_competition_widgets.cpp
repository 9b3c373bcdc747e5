/*
 * Shows the state of the race outside the track: on the lobby icon, in a running countdown and on
 * the win page. The icon and the countdown take their text from one function, so they agree, and
 * both ask again at every update instead of keeping a time of their own. The icon's tap picks the
 * screen that fits the race's state. The win page shows the prize and some survivors, passes the
 * amount to the reward page, and claims it from the race in that page's callback.
 */
#include "events/competitive/competition/ui_competition_widgets.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "events/competitive/competition/competition_art.h"
#include "events/competitive/competition/competition_effects.h"
#include "events/competitive/competition/competition_manager.h"
#include "events/competitive/competition/ui_competition_profile_view.h"
#include "events/competitive/competition/ui_competition_screens.h"
#include "save/prefs.h"
#include "ui/rewards/ui_panel_reward_page.h"
#include "ui/screens/ui_manager.h"

namespace wf {

namespace {

/// What a countdown of the race shows now.
std::string RaceTime() {
    const CompetitionManager& race = Main::Competition();
    // Cooldown is tested first and the win second; the cycle's time is left for when neither
    // holds.
    if (race.IsInCooldown())
        return race.GetRemainingCooldownTime();
    if (race.IsWon())
        return "Won!";
    return race.GetRemainingCycleTime();
}

} // namespace

// ---- The lobby icon

void UI_CompetitionIcon::Initialize() {
    // Both parts are optional, looked up with Find, so later uses test them for null.
    _imgLock = Find("imgLock");
    _txtRemainTime = Find<UI_Text>("txtRemainTime");
    SetEvent(this, &UI_CompetitionIcon::OnButton);
}

bool UI_CompetitionIcon::ShouldShow() const {
    return Main::Competition().ShouldShowInLobby();
}

void UI_CompetitionIcon::Set() {
    if (_isLocked)
        return;
    // The theme may have laid its own picture over the icon's.
    if (!_spriteName.empty())
        SetSprite(Main::Resource().TryGet<Sprite>(_spriteName));
    else if (const Sprite* sprite = GetSprite())
        SetSprite(Main::Resource().TryGet<Sprite>(sprite->name));
    CompetitionArt::ApplyConcept(GetNode());
    RefreshTime();
}

// Swaps both the text and the picture. The lock's text is the unlock level; on unlocking it is
// emptied, and the next update writes the time.
void UI_CompetitionIcon::SetLocked(bool locked) {
    _isLocked = locked;
    if (_imgLock)
        _imgLock->SetActive(locked);
    if (_txtRemainTime) {
        _txtRemainTime->SetText(locked ? Main::Locale().Get("General", "Level_", "level", std::to_string(UnlockLevel))
                                       : "");
    }
    const Sprite* sprite = GetSprite();
    if (!sprite)
        return;
    // Taken once, from the plain picture. Read anew each time, a second lock would start from the
    // "_Lock" name and add the ending twice.
    if (_spriteName.empty())
        _spriteName = sprite->name;
    const std::string name = locked ? _spriteName + "_Lock" : _spriteName;
    // If the theme or the resources have no such picture, the present one stays.
    if (const Sprite* shown = Main::Resource().TryGet<Sprite>(name))
        SetSprite(shown);
}

void UI_CompetitionIcon::OnUpdate() {
    // While locked the text must keep the unlock level, which a refresh would overwrite.
    if (!_isLocked)
        RefreshTime();
}

void UI_CompetitionIcon::RefreshTime() {
    if (_txtRemainTime)
        _txtRemainTime->SetText(RaceTime());
}

void UI_CompetitionIcon::OnButton() {
    if (_isLocked)
        return;
    switch (Main::Competition().State()) {
    case CompetitionState::Running:
    case CompetitionState::Won:
        return Main::UI().OpenPanel<UI_Panel_Competition>()->Set();
    case CompetitionState::Cooldown:
        return Main::UI().OpenPopup<UI_Popup_CompetitionFailed>()->Set();
    // Any state not named above leads to the entry popup.
    default:
        return Main::UI().OpenPopup<UI_Popup_Competition>()->Set();
    }
}

// ---- The countdown

void UI_CompetitionTimerText::OnUpdate() {
    SetText(RaceTime());
}

// ---- The win page

void UI_CompetitionWinPage::Initialize() {
    _sequenceObjects = Need("Sequences")->Children();
    _txtCurrency = Need<UI_Text>("txtCurrency");
    _txtWinDescription = Need<UI_Text>("txtWinDescription");
    _playerParent = Need("Player");
    _othersParent = Need("Others");
    SetEvent(this, &UI_CompetitionWinPage::OnButton);
}

// Rebuilds the page from the record, then fades its groups in one after another. Old tokens go
// first, so that a second showing doesn't double them.
void UI_CompetitionWinPage::Set() {
    const CompetitionPrefs& prefs = Prefs::Get<CompetitionPrefs>();
    ClearViews();
    auto* player = Main::UI().CreateComponent<UI_CompetitionProfileView>(_playerParent);
    player->Set(1.0f);
    _views.push_back(player);
    constexpr int kOthersShown = 8;
    const std::vector<NisenoUser> survivors = prefs.GetSurvivedNisemonotachi();
    // Shows at most 8 others: 41 survivors give 8 tokens, 3 give 3. The description still counts
    // them all.
    for (int i = 0; i < std::min<int>(kOthersShown, static_cast<int>(survivors.size())); ++i) {
        auto* view = Main::UI().CreateComponent<UI_CompetitionProfileView>(_othersParent);
        view->Set(survivors[i].Avatar, survivors[i].Frame, 1.0f);
        _views.push_back(view);
    }

    _txtCurrency->SetText(std::to_string(prefs.ProvidedReward()));
    _txtWinDescription->SetText(
        Main::Locale().Get("General", "HeavenChaseDesc10", "count", std::to_string(prefs.GetSurvivedNisenoCount())));

    LightOn* light = GetNode().Find<LightOn>();
    if (light)
        light->DimReset();
    // The page is inactive until the last group has faded in; OnComplete makes it active again.
    SetActive(false, false);
    for (Node* group : _sequenceObjects)
        group->SetOpacity(0);
    _sequence.Kill();
    _sequence = Tween::Sequence(this);
    // Group i starts at 0.3 * i seconds and takes 0.2, so each is done 0.1 seconds before the next
    // begins; group 3 runs from 0.9 to 1.1.
    for (int i = 0; i < static_cast<int>(_sequenceObjects.size()); ++i)
        _sequence.Insert(0.3f * i, _sequenceObjects[i]->TweenOpacity(1, 0.2f));
    _sequence.OnComplete([this, light] {
        SetActive(true, false);
        if (light)
            light->DimLightOn();
    });
}

void UI_CompetitionWinPage::OnButton() {
    // The cycle's end may have taken the prize while the app was away: then there is nothing to hold the page for.
    const uint32_t amount = Prefs::Get<CompetitionPrefs>().ProvidedReward();
    // Nothing to claim means no reward page: the race's state is brought up to date and the page
    // hides.
    if (!Main::Competition().CanClaimReward())
        return OnRewardClaimed();
    // The prize is claimed only once the reward page has paid it, so that a kill before then keeps it.
    Main::UI().OpenPanel<UI_Panel_RewardPage>()->Set(
        [page = Handle<UI_CompetitionWinPage>(this)] {
            Main::Competition().ClaimReward();
            if (page)
                page->OnRewardClaimed();
        },
        {{CollectorItemType::Currency, static_cast<int>(amount)}});
}

// Both ways out of OnButton end here, with or without a payment.
void UI_CompetitionWinPage::OnRewardClaimed() {
    Main::Competition().SyncStateWithTime();
    SetShown(false);
}

void UI_CompetitionWinPage::ClearViews() {
    for (UI_CompetitionProfileView* view : _views)
        Main::UI().Destroy(view);
    // Emptied along with the destruction, as Set and OnRelease both come through here and must not
    // destroy a token twice.
    _views.clear();
}

void UI_CompetitionWinPage::OnRelease() {
    UI_Button::OnRelease();
    // The sequence's callback uses this page, so it has to end with it.
    _sequence.Kill();
    ClearViews();
}

} // namespace wf
