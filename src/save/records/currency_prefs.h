// What the player owns: coins, lives, boosters and tickets. Times are binary date-times, 0 while unset.
#pragma once

#include "save/pref_value.h"

namespace wf {

class CurrencyPrefs final : public PrefRecord<CurrencyPrefs> {
public:
    static constexpr std::string_view kKey = "CurrencyPrefs";
    static constexpr int InitialCurrency = 400;
    static constexpr int InitialLives = 5;
    static constexpr int MaxLives = 5;

    /// Coins.
    PrefValue<int> Currency{InitialCurrency, this};
    /// Adds coins and shows the new total at once. An amount of 0 or less is ignored.
    void AddCurrency(int amount);
    /// Told the amount, after every AddCurrency that added something.
    static inline Event<int> OnCurrencyAdded;

    PrefValue<int> Clock{0, this};
    PrefValue<int> Balloon{0, this};
    PrefValue<int> Churu{0, this}; ///< cat treats
    PrefValue<int> Rocket{0, this};
    PrefValue<int> InfiniteTimeTicket{0, this};

    PrefValue<int> Lives{InitialLives, this};
    /// Despite its name, the moment at which unlimited lives end.
    PrefValue<int64_t> LivesUnlimitedRemainTime{0, this};
    /// When the clock for the next life started to run.
    int64_t LivesUseTime() const { return _livesUseTime; }
    void SetLivesUseTime(int64_t value) { Change(_livesUseTime, value); }

    int64_t LatestExitTime() const { return _latestExitTime; }
    void SetLatestExitTime(int64_t value) { Change(_latestExitTime, value); }

private:
    void ListMembers(MemberList& list) override;

    int64_t _latestExitTime = 0;
    int64_t _livesUseTime = 0;
};

} // namespace wf
