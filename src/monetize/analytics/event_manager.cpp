/*
 * Turns what happens in the game into calls on two analytics clients. Initialize subscribes to
 * profile-name and purchase events; LateInitialize describes the player from the saved records,
 * once, after the second client is up, and the handlers keep that description current. Each send
 * tests its own service's flag at the moment of the call, so callers need no check of their own.
 * An event meant for both goes through SendToBoth, which builds a text copy for the cloud and
 * passes the typed originals to the second client.
 */
#include "monetize/analytics/event_manager.h"

#include "core/main.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "core/time/date_time.h"
#include "engine/base/frame_clock.h"
#include "monetize/analytics/analysis.h"
#include "monetize/iap/iap.h"
#include "monetize/iap/iap_manager.h"
#include "monetize/platform/platform_services.h"
#include "platform/analytics/analytics_services.h"
#include "save/prefs.h"
#include "save/records/additional_prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/device/almedia_prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "save/records/play_prefs.h"

#include <fmt/format.h>

namespace wf {
namespace {

/// The products that let a lost stage go on.
constexpr std::string_view kFailOffers[] = {"bpw_fail_offer", "bpw_fail_offer_02", "bpw_fail_offer_03"};

/// The second client's view of the player, asked for with every event it sends.
EventParams DynamicProperties() {
    // The records are read anew at each call, so an event carries the balance of its own moment.
    // Stage is one ahead of the last cleared stage: with Stage at 12 the event says "11".
    const CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
    return {{"current_coin", currency.Currency.Value()},
            {"current_heart", currency.Lives.Value()},
            {"current_stage_id", std::to_string(Prefs::Get<PlayPrefs>().Stage.Value() - 1)},
            {"session_duration_seconds", static_cast<float>(FrameClock::Now())}};
}

/// The cloud's copy of a value: a text, and for a "level" at least three digits.
struct CloudText {
    // Refers to the param's own name, so the visitor must not outlive that EventParam; CloudCopy
    // uses it within a single expression.
    const std::string& name;
    std::string operator()(int64_t number) const {
        // Only a whole number is padded: a "level" of 7 becomes "007", while a "level" that is
        // already a text passes unchanged.
        return name == "level" ? LevelText(static_cast<int>(number)) : std::to_string(number);
    }
    std::string operator()(double number) const { return fmt::format("{}", number); }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(const std::string& text) const { return text; }
    // Catches every alternative without an exact overload above, since a template match beats a
    // numeric conversion. A new number type in the variant would therefore arrive here and be sent
    // as an empty text until it gets its own overload.
    std::string operator()(const auto&) const { return ""; }
};

EventParam CloudCopy(const EventParam& param) {
    return {param.name, std::string_view(std::visit(CloudText{param.name}, param.value))};
}

SecondAnalytics& SecondClient() {
    return Services::Get<SecondAnalytics>();
}

} // namespace

std::string LevelText(int stage) {
    // Pads but never cuts: 7 gives "007" and 1234 gives "1234".
    return fmt::format("{:03}", stage);
}

bool EventManager::Initialize() {
    // The base comes first; if it fails, nothing is subscribed and the failure is passed on.
    if (!ContentManager::Initialize())
        return false;
    // The records are read where they are needed: each is the one live record of its kind.
    PlayPrefs::OnProfileNameChanged.Add(this, &EventManager::OnProfileNameChanged);
    Main::IAP().OnFirstPurchased.Add(this, &EventManager::OnFirstPurchased);
    // The store's purchase is turned into a PurchaseReport here, so the handler works on the
    // report and not on the store's own type.
    IAPCallback::OnPurchaseCompletedWithArgs.Add(
        this, [this](const StorePurchase& purchase) { OnPurchaseCompletedWithArgs(Analysis::ReportOf(purchase)); });
    return true;
}

void EventManager::LateInitialize() {
    // The flag is set only after the client is found to be up, so a call that comes too early
    // changes nothing and a later one can still do the work. Once it has been done, further calls
    // return here and the session is counted a single time.
    if (_lateInitialized || !ThinkingDataInitializer::Initialized())
        return;
    _lateInitialized = true;

    const PlayPrefs& play = Prefs::Get<PlayPrefs>();
    const CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
    const AdditionalPrefs& additional = Prefs::Get<AdditionalPrefs>();
    const LuckyPassPrefs& pass = Prefs::Get<LuckyPassPrefs>();
    SecondAnalytics& client = SecondClient();
    // Registered as a function, not as values, and before the first event below, so that
    // te_new_device can carry these properties too.
    client.SetDynamicSuperProperties(DynamicProperties);
    // Super properties go along with later events. OnProfileNameChanged and OnFirstPurchased
    // overwrite the name and the paying flag when these change during the run.
    client.SetSuperProperties({{"channel", std::string_view("")},
                               {"nick_name", std::string_view(play.ProfileName())},
                               {"is_paying_user", additional.DaroridPurchaseCount() > 0}});

    const std::string now = DateTime::UtcNow().ToString();
    // Sent at every start, but a value set once is kept, so first_login_date stays at the first
    // start while last_login_date below moves on.
    client.UserSetOnce({{"first_login_date", std::string_view(now)}});
    client.UserSet({{"last_login_date", std::string_view(now)},
                    {"last_stage_cleared", play.Stage.Value() - 1},
                    {"tmp_coin", currency.Currency.Value()},
                    {"tmp_heart", currency.Lives.Value()},
                    {"consecutive_login_days", additional.ConsecutiveLoginDays()},
                    {"pass_maple_activated", pass.IsPurchased.Value()},
                    {"pass_maple_level", static_cast<int>(pass.Level.Value())},
                    {"bpw_freecash_link", Prefs::Get<AlmediaPrefs>().HasClickedLink()}});
    // Adds to the stored total instead of replacing it, which is why it must run only once in a
    // session.
    client.UserAdd({{"total_session_count", 1}});
    client.TrackFirst("te_new_device");
}

void EventManager::SendEvent(std::string_view eventName, const EventParams& properties) {
    if (ThinkingDataInitializer::Initialized())
        SecondClient().Track(std::string(eventName), properties);
}

void EventManager::SendFirebaseEvent(std::string_view eventName, const EventParams& parameters) {
    if (PlatformFirebase::Initialized())
        Services::Get<CloudAnalytics>().LogEvent(std::string(eventName), parameters);
}

void EventManager::SendToBoth(std::string_view eventName, const EventParams& properties) {
    EventParams cloud;
    // Names and order are kept; only the values change. For {"level", 7} the cloud gets "007" and
    // the second client still gets the number 7.
    for (const EventParam& param : properties)
        cloud.push_back(CloudCopy(param));
    // Each service is tested separately, so one that is down does not keep the event from the
    // other.
    SendFirebaseEvent(eventName, cloud);
    SendEvent(eventName, properties);
}

void EventManager::OnProfileNameChanged(const std::string& profileName) {
    if (ThinkingDataInitializer::Initialized())
        SecondClient().SetSuperProperties({{"nick_name", std::string_view(profileName)}});
}

void EventManager::OnClaimPassReward(bool isPremium, int level) {
    if (ThinkingDataInitializer::Initialized())
        SecondClient().UserSet({{isPremium ? "pass_maple_last_claim_premium" : "pass_maple_last_claim_free", level}});
}

void EventManager::OnFirstPurchased() {
    if (ThinkingDataInitializer::Initialized())
        SecondClient().SetSuperProperties({{"is_paying_user", true}});
}

void EventManager::OnPurchaseCompletedWithArgs(const PurchaseReport& purchase) {
    if (!ThinkingDataInitializer::Initialized())
        return;
    // Other products end here: only a fail offer counts as a stage continue.
    if (std::ranges::find(kFailOffers, purchase.productId) == std::end(kFailOffers))
        return;
    // A continue is bought in a stage, but the purchase may complete after it has gone.
    const std::shared_ptr<StageData> stage = StageState::CurrentStage;
    if (!stage)
        return;
    // The cast drops any fraction, so a price of 4.99 is reported as 4 in both events.
    const int price = static_cast<int>(purchase.price);
    SendEvent("te_stage_continue", {{"stage_id", std::to_string(stage->Index)},
                                    {"stage_duration_sec", stage->TimeLimit},
                                    {"continue_method", std::string_view("buy_fail_offer")},
                                    {"cost_type", std::string_view(purchase.isoCurrencyCode)},
                                    {"cost_amount", price},
                                    {"product_id", std::string_view(purchase.productId)}});
    SendFirebaseEvent("bpw_stage_continue", {{"level", std::string_view(LevelText(stage->Index))},
                                             {"continue_type", std::string_view("buy_fail_offer")},
                                             {"cost_coin", std::string_view(std::to_string(price))},
                                             {"source", std::string_view(purchase.productId)}});
}

void EventManager::SetUserProperty(EventParam property) {
    // A change dropped here is not lost for a value that LateInitialize also reads from the
    // records: it sends the state of that moment when the client is up.
    if (ThinkingDataInitializer::Initialized())
        SecondClient().UserSet({std::move(property)});
}

void EventManager::OnStageChanged(int stage) {
    // Receives the new Stage value, so the cleared stage is one less, just as in LateInitialize.
    SetUserProperty({"last_stage_cleared", stage - 1});
}

void EventManager::OnCurrencyChanged(int currency) {
    SetUserProperty({"tmp_coin", currency});
}

void EventManager::OnLivesChanged(int lives) {
    SetUserProperty({"tmp_heart", lives});
}

void EventManager::OnConsecutiveLoginDaysChanged(int days) {
    SetUserProperty({"consecutive_login_days", days});
}

void EventManager::OnPassPurchasedChanged(bool isPurchased) {
    // Only the change to true is sent; a pass that is reset leaves the property alone until
    // LateInitialize sends the record's value at a later start.
    if (isPurchased)
        SetUserProperty({"pass_maple_activated", true});
}

void EventManager::OnPassLevelChanged(int level) {
    SetUserProperty({"pass_maple_level", level});
}

void EventManager::OnMinute() {
    // Every call adds one minute, so the caller sets the pace. Minutes that pass while the client
    // is down are not made up for, because LateInitialize does not send this total.
    if (ThinkingDataInitializer::Initialized())
        SecondClient().UserAdd({{"total_playtime_min", 1}});
}

} // namespace wf
