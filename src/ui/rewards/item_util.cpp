/*
 * Writes a reward into the record for its kind and sends its icon on its way. SaveWithItemsData
 * asks Grant first; what Grant turns down is either one of three special kinds with a flight of
 * their own, or is passed over in silence. Extra time is the one that waits: it is added when its
 * icon has landed, not before.
 */
#include "ui/rewards/item_util.h"

#include "core/main.h"
#include "core/stage/stage_state.h"
#include "core/time/time_manager.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/meta_prefs.h"
#include "ui/ui_links.h"

namespace wf::ItemUtil {
namespace {

using enum CollectorItemType;

/// Writes the kinds of reward that fly in the ordinary way; false for any other.
bool Grant(CollectorItemType type, int amount) {
    CurrencyPrefs& wallet = Prefs::Get<CurrencyPrefs>();
    // Kinds that are a plain number to raise. Another of that sort needs only a row here.
    const std::pair<CollectorItemType, PrefValue<int>*> counts[] = {
        {Clock, &wallet.Clock},
        {Balloon, &wallet.Balloon},
        {Churu, &wallet.Churu},
        {Rocket, &wallet.Rocket},
        {InfiniteTimeTicket, &wallet.InfiniteTimeTicket},
        {MetaCurrency, &Prefs::Get<MetaPrefs>().MetaCurrency}};
    const auto counted = std::ranges::find(counts, type, [](const auto& count) { return count.first; });

    // The rest need more than an addition. The amount is in minutes for UnlimitedLives and is not
    // used for MaxLives. Card packs are turned into CardPackType by their distance from
    // CardPackBrown, which gives 0, the next kind 1, so both enums must keep the same order.
    if (counted != std::end(counts))
        counted->second->Add(amount);
    else if (type == Currency)
        wallet.AddCurrency(amount);
    else if (type == UnlimitedLives)
        UiLinks::Lives->AddUnlimitedTime(amount);
    else if (type == MaxLives)
        UiLinks::Lives->AddBonusLives();
    else if (type == Elixir)
        UiLinks::OnElixirWon(amount);
    else if (type >= CardPackBrown && type <= CardPackNavy) // One pack, whatever the amount.
        UiLinks::OnCardPackWon(static_cast<CardPackType>(static_cast<int>(type) - static_cast<int>(CardPackBrown)));
    else
        return false;
    return true;
}

void AddExtraTime(int seconds) {
    // The stage may have ended while the icon was in the air, and then the seconds are dropped.
    if (StageState::IsPlaying()) {
        UiLinks::OnShowTimeIncrease(seconds);
        Main::Time().AddAllTime(static_cast<float>(seconds), {TimerKey::Freeze, TimerKey::AngryTimer});
    }
    // Lowered in both cases, so that a stage which ended during the flight doesn't leave the flag
    // up.
    Main::Time().IsTimerFlying = false;
}

} // namespace

void SaveWithItemsData(const CollectorItem& item, Vec2 startPosition) {
    // Piggy-bank gold and duplicate cards are only flown here, not written, and may have a counter
    // made for them. CardDuplicate and ExtraTime fly with the amount 1, which shows no label. The
    // callback holds its own copy of the item, because it runs long after this call has returned.
    if (Grant(item.Type, item.Amount))
        ItemCollector::Collect(item, startPosition, {.direction = GetDirection(item.Type)});
    else if (item.Type == PiggyBankGold)
        ItemCollector::Collect({PiggyBankGold, item.Amount}, startPosition, {.createIfMissing = true});
    else if (item.Type == CardDuplicate)
        ItemCollector::Collect({CardDuplicate, 1}, startPosition, {.createIfMissing = true});
    else if (item.Type == ExtraTime)
        ItemCollector::Collect({ExtraTime, 1}, startPosition, {.onCompleted = [item] { AddExtraTime(item.Amount); }});
}

CollectorMoveDirection GetDirection(CollectorItemType type) {
    // This shapes only the pop and the bow of the path. The end of the flight comes from the
    // receiver itself.
    const bool isAtTop = type == Currency || type == Lives || type == UnlimitedLives;
    return isAtTop ? CollectorMoveDirection::Top : CollectorMoveDirection::Bottom;
}

void CollectProfileItems(ProfileGroup group, Vec2 startPosition) {
    ItemCollector::Collect({ProfileAvatar, 1, group}, startPosition);
    // The hook may be unset, and then only the avatar flies.
    if (UiLinks::HasFrame && UiLinks::HasFrame(group))
        ItemCollector::Collect({ProfileFrame, 1, group}, startPosition);
}

void UnlockAndShowProfile(ProfileGroup group) {
    UiLinks::OnProfileWon(group);
}

} // namespace wf::ItemUtil
