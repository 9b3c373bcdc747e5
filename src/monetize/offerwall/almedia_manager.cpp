/*
 * Runs a web offer wall from its lobby icon to a single payment. The manager decides from the
 * stage, the country and the saved record whether the wall is offered; the popup opens the account
 * link and later looks up the advertising id in a reward database; a hit opens the reward popup,
 * which pays as it closes. The AlmediaPrefs record ties these together: HasClickedLink drives the
 * red dot and the link's wording, while HadReward ends the offer and is set by the reward popup.
 * Answers and time-outs come late, so each check carries a number that must still be current.
 */
#include "monetize/offerwall/almedia_manager.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/tolvi_dispatcher.h"
#include "engine/base/log.h"
#include "engine/particles/particles.h"
#include "lobby/root/ui_lobby_scene.h"
#include "lobby/settings/support_mail.h"
#include "monetize/analytics/direct_events.h"
#include "monetize/iap/ui_item_with_condition.h"
#include "monetize/monetize_art.h"
#include "monetize/platform/platform_services.h"
#include "platform/ads/ad_mediation.h"
#include "platform/device/link_opener.h"
#include "platform/offerwall/reward_database.h"
#include "platform/settings.h"
#include "save/prefs.h"
#include "save/records/device/almedia_prefs.h"
#include "save/records/device/id_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_util.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/ui_links.h"

#include <cctype>
#include <fmt/format.h>

namespace wf {
namespace {

constexpr char kGuide[] = "FreeCash";
/// The wall's page, the partner number that it knows the game by, and the database of its rewards: settings of the
/// deployment.
constexpr char kHostSetting[] = "FreeCash.Host";
constexpr char kPartnerSetting[] = "FreeCash.PartnerNumber";
constexpr char kDatabaseSetting[] = "FreeCash.DatabaseUrl";
/// The first stage past which the wall is offered, and how many stages apart its popup comes back.
constexpr int kFreeCashStage = 12;
constexpr int kCadence = 8;
constexpr float kRise = 150;

AlmediaPrefs& Record() {
    return Prefs::Get<AlmediaPrefs>();
}

int NextStage() {
    return Prefs::Get<PlayPrefs>().Stage.Value();
}

void RevalidateLobbyIcons() {
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
        lobby->IconViewValidate();
}

/// The wall's account-link page for this player and device. Every value is escaped, so no id can change the link.
std::string AccountLink() {
    PlayPrefs& play = Prefs::Get<PlayPrefs>();
    const IDPrefs& ids = Prefs::Get<IDPrefs>();
    const std::string& playerId = play.ZazeID();
    const std::pair<const char*, std::string> query[] = {
        {"utm_source", "morvelane"},
        {"utm_medium", "offer"},
        {"utm_campaign", "freecash_link_morvelane_whiskfall_aos"},
        {"click_id", playerId},
        {"sub1", Settings::GetString(kPartnerSetting, "0000000")},
        {"sub2", "popup"},
        {"gaid", ids.GAID()},
        {"asid", ids.ASID()},
        {"account_id", playerId},
    };
    std::string link = Settings::GetString(kHostSetting, "https://offers.example.com") + "/link-account";
    // The first pair follows a question mark, each later one an ampersand.
    char separator = '?';
    for (const auto& [key, value] : query) {
        link += fmt::format("{}{}={}", separator, key, SupportMail::PercentEncode(value));
        separator = '&';
    }
    return link;
}

std::string Lower(std::string text) {
    // Taken as unsigned char, because std::tolower is undefined for the negative values that a
    // plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

// ---- The manager

bool AlmediaManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    AlmediaPrefs& record = Record();
    // Both values are read before Migrate, so that the condition below can compare the record as
    // it was with the record as it is now.
    const bool hadReward = record.HadReward();
    const int versionBefore = record.DataVersion();
    record.Migrate(kDataVersion);
    // Players who were paid before the record had versions may claim once more. A record that is already of this
    // version has nothing to make up for, whatever it holds.
    if (hadReward && versionBefore < kDataVersion && record.DataVersion() == kDataVersion &&
        !record.V2BonusRewarded()) {
        // This mark keeps the bonus from being given again. HadReward is cleared beside it, and
        // the popup sets it once more when it pays.
        record.SetV2BonusRewarded(true);
        record.SetHadReward(false);
        Main::UI().OpenPopup<UI_Popup_FreeCashReward>()->Set();
    }
    UIItemWithRewardCondition::Register(
        RewardProduct::FreeCash, [] { return Record().HadReward(); }, [this] { return IsFreeCashLevelReached(); });
    return true;
}

bool AlmediaManager::IsFreeCashLevelReached() const {
    // Strictly past the stage: at 12 the wall is still closed, at 13 it opens.
    return NextStage() > kFreeCashStage;
}

bool AlmediaManager::ValidateWhiteList() const {
    const AdMediation& ads = Services::Get<AdMediation>();
    // A country that cannot be told counts as not listed, so the icon stays away until the service
    // can answer.
    if (!PlatformMax::Initialized()) {
        Log::Warning("[Almedia] The ad mediation service is not initialized: no country to check.");
        return false;
    }
    std::string country = ads.CountryCode();
    if (country.empty()) {
        Log::Error("[Almedia] The country code is empty.");
        return false;
    }
    // The list is in capitals and compares exactly, so "us" has to become "US" to be found.
    std::ranges::transform(country, country.begin(), [](unsigned char c) { return std::toupper(c); });
    return _whiteListedCountries.contains(country);
}

bool AlmediaManager::ValidateRewardAvailable() const {
    return ValidateWhiteList() && IsFreeCashLevelReached() && !Record().HadReward();
}

void AlmediaManager::EnqueueAnnoying() {
    const int stage = NextStage();
    if (Record().HadReward() || stage <= kFreeCashStage)
        return;
    const int sinceFirst = stage - (kFreeCashStage + 1);
    // Until the popup has been shown once, every stage past 12 queues it. After that it returns at
    // 21, 29, 37 and so on: stage 21 gives 21 - 13 = 8, a multiple of the cadence. Stage 13 gives
    // 0, which the lower bound keeps from counting as one.
    if (!Prefs::Get<GuidePrefs>().GetGuide(kGuide) || (sinceFirst >= 1 && sinceFirst % kCadence == 0))
        Main::Annoy().EnqueuePopup<UI_Popup_FreeCash>();
}

// ---- The lobby icon

void UI_FreeCashIcon::Initialize() {
    _imgRedDot = GetNode().Find("imgRedDot");
    SetEvent(this, [] { Main::UI().OpenPopup<UI_Popup_FreeCash>()->Set(); });
}

void UI_FreeCashIcon::Set() {
    UI_Popup_FreeCash::OnRedDotChanged.Add(this, &UI_FreeCashIcon::RefreshRedDot);
    RefreshRedDot();
}

bool UI_FreeCashIcon::ShouldShow() const {
    return Main::Almedia().ValidateRewardAvailable();
}

void UI_FreeCashIcon::OnUpdate() {
    // Paying the reward sets HadReward without raising OnRedDotChanged, so the dot is also read
    // anew here.
    RefreshRedDot();
}

void UI_FreeCashIcon::OnDisable() {
    UI_Popup_FreeCash::OnRedDotChanged.Remove(this);
    UI_Button::OnDisable();
}

void UI_FreeCashIcon::RefreshRedDot() {
    if (_imgRedDot)
        _imgRedDot->SetActive(Record().HasClickedLink() && !Record().HadReward());
}

// ---- The wall's popup

void UI_Popup_FreeCash::Initialize() {
    _imgGold = Need<UI_Image>("imgGold");
    _imgCat = Need<UI_Image>("imgCat");
    _uiParticle = Need<Particles>("fxCheer");
    _btnClose = Need<UI_Button>("btnClose");
    _btnCheck = Need<UI_Button>("btnCheck");
    _btnLink = Need<UI_Button>("btnLink");
    _btnClose->SetEvent(this, &UI_Popup_FreeCash::Close);
    _btnCheck->SetEvent(this, &UI_Popup_FreeCash::OnButtonCheck);
    _btnLink->SetEvent(this, &UI_Popup_FreeCash::OnButtonLink);
}

void UI_Popup_FreeCash::Set() {
    _isChecking = false;
    SetButtonsShown(true);
    _btnLink->ContextText()->SetText(Main::Locale().Get(
        "General", Record().HasClickedLink() ? MonetizeArt::kFreeCashWaiting : MonetizeArt::kFreeCashLink));
    GuidePrefs& guides = Prefs::Get<GuidePrefs>();
    // EnqueueAnnoying reads this mark: once it is set, the popup comes back only by the cadence.
    if (!guides.GetGuide(kGuide))
        guides.SetGuide(kGuide, true);
}

void UI_Popup_FreeCash::OnBeforeOpen() {
    // The resting places are read once, before any tween has moved the pictures. Reading them at a
    // later opening could take a displaced position for the resting one.
    if (!std::exchange(_isPosCached, true)) {
        _readyCatPos = _imgCat->GetNode().Position();
        _readyGoldPos = _imgGold->GetNode().Position();
    }
    // Hidden while the popup opens; OnOpenComplete shows them at the start of their rise.
    _imgCat->SetShown(false);
    _imgGold->SetShown(false);
}

void UI_Popup_FreeCash::OnOpenComplete() {
    // The fountain: the cat and the gold spring up from below, and the cat bounces for joy now and then.
    ResetPictures();
    Node& cat = _imgCat->GetNode();
    Node& gold = _imgGold->GetNode();
    cat.SetPosition(_readyCatPos - Vec2(0, kRise));
    gold.SetPosition(_readyGoldPos - Vec2(0, kRise));
    _imgCat->SetShown(true);
    _imgGold->SetShown(true);
    _fountainSequence = Tween::Sequence(this)
                            .Append(cat.TweenMoveY(_readyCatPos.y, 0.5f).SetEase(Ease::OutBack))
                            .Join(gold.TweenMoveY(_readyGoldPos.y, 0.5f).SetEase(Ease::OutBack))
                            .AppendCallback([this] {
                                Node& bouncing = _imgCat->GetNode();
                                // The endless bounce takes over the handle of the finished rise,
                                // so ResetPictures stops whichever of the two is running. One
                                // round lasts 0.15 + 0.15 + 0.1 seconds of bounce and 5 of rest,
                                // 5.4 in all.
                                _fountainSequence =
                                    Tween::Sequence(this)
                                        .AppendCallback([this] { _uiParticle->Play(); })
                                        .Append(bouncing.TweenScale(Vec2(1.2f, 0.8f), 0.15f))
                                        .Append(bouncing.TweenScale(Vec2(0.9f, 1.1f), 0.15f))
                                        .Append(bouncing.TweenScale(Vec2(1), 0.1f).SetEase(Ease::OutSine))
                                        .AppendInterval(5)
                                        .SetLoops(Tween::kForever);
                            });
}

void UI_Popup_FreeCash::ResetPictures() {
    // Killed first, since a bounce still running would overwrite the scale. A kill in mid-bounce
    // can leave the cat squashed, hence the reset.
    _fountainSequence.Kill();
    _imgCat->GetNode().SetScale(1);
}

void UI_Popup_FreeCash::SetButtonsShown(bool isShown) {
    _btnCheck->SetShown(isShown);
    _btnLink->SetShown(isShown);
    _btnClose->SetShown(isShown);
}

void UI_Popup_FreeCash::OnButtonLink() {
    Services::Get<LinkOpener>().Open(AccountLink());
    SendAttributionEvent("bpw_freecash_click");
    // Recorded before the event is raised, because the icon's handler reads this very flag.
    Record().SetHasClickedLink(true);
    OnRedDotChanged();
    Close();
}

void UI_Popup_FreeCash::OnButtonCheck() {
    if (Record().HadReward() || _isChecking)
        return;
    const std::string adId = Prefs::Get<IDPrefs>().GAID();
    // Without an id there is nothing to look up. The check has not begun yet, so the buttons stay
    // usable.
    if (adId.empty()) {
        Log::Warning("AdId is empty");
        return;
    }
    _isChecking = true;
    SetButtonsShown(false);
    // Both the time-out and the reply keep this number. If check 1 times out, _check moves on to
    // 2, and a reply that still carries 1 is dropped.
    const int check = ++_check;
    After(this, kCheckTimeoutSeconds, [this, check] {
        if (_isChecking && check == _check)
            OnCheckFailed();
    });
    Services::Get<RewardDatabase>().QueryEqualTo(
        Settings::GetString(kDatabaseSetting), "rewards", "ad_id", adId,
        [self = Handle<UI_Popup_FreeCash>(this), check](RewardDatabase::Reply reply) {
            // The popup may be gone by the time the reply comes, so it is held by a handle, which
            // is tested only inside the dispatched call.
            TolviDispatcher::Run([self, check, reply = std::move(reply)] {
                if (!self || !self->_isChecking || check != self->_check)
                    return;
                if (!reply.error.empty()) {
                    Log::Warning("Firebase Error: {}", reply.error);
                    return self->OnCheckFailed();
                }
                // One entry marked as rewarded is enough, in any letter case: "True" counts. An
                // entry without the field does not, and an empty reply ends as a failed check.
                const bool isRewarded = std::ranges::any_of(reply.entries, [](const auto& entry) {
                    const auto found = entry.find("rewarded");
                    return found != entry.end() && Lower(found->second) == "true";
                });
                if (!isRewarded)
                    return self->OnCheckFailed();
                self->_isChecking = false;
                self->OnCheckSuccess();
            });
        });
}

// Pays nothing itself: the coins and HadReward wait for the reward popup to close. That popup is
// opened first because CloseSilently takes it as its argument.
void UI_Popup_FreeCash::OnCheckSuccess() {
    ++_check;
    UI_Popup_FreeCashReward* reward = Main::UI().OpenPopup<UI_Popup_FreeCashReward>();
    reward->Set();
    OnRedDotChanged();
    RevalidateLobbyIcons();
    CloseSilently(reward);
}

// A time-out, a database error and a missing reward all end here and look the same to the player.
void UI_Popup_FreeCash::OnCheckFailed() {
    ++_check;
    _isChecking = false;
    UI_Popup_FreeCashFailed* failed = Main::UI().OpenPopup<UI_Popup_FreeCashFailed>();
    failed->Set();
    // The buttons return only when the failure popup has closed, so no new check can be started
    // from underneath it.
    failed->OnClosed.Add(this, [this] { SetButtonsShown(true); });
}

void UI_Popup_FreeCash::Close() {
    ResetPictures();
    // Before the first opening the cached positions are still zero, and applying them would move
    // both pictures to the origin.
    if (_isPosCached) {
        _imgCat->GetNode().SetPosition(_readyCatPos);
        _imgGold->GetNode().SetPosition(_readyGoldPos);
    }
    UI_Popup::Close();
}

// ---- The reward

void UI_Popup_FreeCashReward::Initialize() {
    _imgCoinBox = Need<UI_Image>("imgCoinBox");
    _coinText = Need<UI_Text>("txtCoin");
    Need<UI_Button>("btnClaim")->SetEvent(this, &UI_Popup_FreeCashReward::Close);
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_FreeCashReward::Close);
}

void UI_Popup_FreeCashReward::Set() {
    // Each Set arms the popup for one payment, which Close then uses up.
    _isPaid = false;
    _coinText->SetText(AlmediaManager::kRewardCoins);
}

void UI_Popup_FreeCashReward::Close() {
    // A second press, or a close while closing, pays nothing more.
    if (IsClosing() || std::exchange(_isPaid, true))
        return;
    // Taken before the popup closes, as the start of both the coin and the profile flights.
    const Vec2 from = _imgCoinBox->GetNode().WorldPosition();
    ItemUtil::SaveWithItemsData({CollectorItemType::Currency, AlmediaManager::kRewardCoins}, from);
    // Set before the notification, since the items that it wakes ask their test, which reads
    // HadReward.
    Record().SetHadReward(true);
    UIItemWithRewardCondition::NotifyRewardClaimed(RewardProduct::FreeCash);
    UI_Popup::Close();
    // The flight needs the profile rules, which tell whether the set has a frame.
    if (UiLinks::HasFrame)
        ItemUtil::CollectProfileItems(ProfileGroup::FreeCash, from);
    // Comes after the record has changed, so that ShouldShow now says no and the wall's icon can
    // go.
    RevalidateLobbyIcons();
}

// ---- No reward yet

void UI_Popup_FreeCashFailed::Initialize() {
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_FreeCashFailed::Close);
    Need<UI_Button>("btnOk")->SetEvent(this, &UI_Popup_FreeCashFailed::Close);
}

} // namespace wf
