/*
 * Lists what the player owns for the save format, and adds coins with an event for listeners.
 */
#include "save/records/currency_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void CurrencyPrefs::ListMembers(MemberList& list) {
    list.Add("_clock", Clock, "Clock", -1);
    list.Add("_balloon", Balloon, "Balloon", -1);
    list.Add("_churu", Churu, "Churu", -1);
    list.Add("_currency", Currency, "Currency");
    list.Add("_rocket", Rocket, "Rocket", -1);
    list.Add("_infiniteTimeTicket", InfiniteTimeTicket, "InfiniteTimeTicket");
    list.Add("_latestExitTime", _latestExitTime, "LatestExitTime");
    list.Add("_livesUseTime", _livesUseTime, "LivesUseTime");
    list.Add("_livesUnlimitedRemainTime", LivesUnlimitedRemainTime, "LivesUnlimitedRemainTime");
    list.Add("_lives", Lives, "Lives");
}

void CurrencyPrefs::AddCurrency(int amount) {
    // Stops zero and negative amounts, so coins can't be taken away here and OnCurrencyAdded is
    // raised only with 1 or more.
    if (amount <= 0)
        return;
    Currency.Add(amount);
    Currency.DisplayValueSync();
    // Raised last, so listeners find the amount already added.
    if (IsLive())
        OnCurrencyAdded.Raise(amount);
}

} // namespace wf
