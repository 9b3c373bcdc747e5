// The piggy bank: the gold that it has gathered, and which of its popups have been shown.
#pragma once

#include "save/pref_value.h"

namespace wf {

class PiggyBankPrefs final : public PrefRecord<PiggyBankPrefs> {
public:
    static constexpr std::string_view kKey = "PiggyBankPrefs";

    PrefValue<int> Gold{0, this};
    PrefValue<int> PurchaseCount{0, this};
    /// When the full bank's 24 hours began, in Unix seconds; 0 while it is not full.
    PrefValue<int64_t> CountdownStartTime{0, this};

    bool ShownPopup1() const { return _shownPopup1; }
    void SetShownPopup1(bool value) { Store(_shownPopup1, value); }
    /// At the middle mark.
    bool ShownPopup2() const { return _shownPopup2; }
    void SetShownPopup2(bool value) { Store(_shownPopup2, value); }
    /// At the full mark.
    bool ShownPopup3() const { return _shownPopup3; }
    void SetShownPopup3(bool value) { Store(_shownPopup3, value); }

    /// Empties the bank, when it has been bought or its time is up.
    void ResetBank();

private:
    void ListMembers(MemberList& list) override;

    bool _shownPopup1 = false;
    bool _shownPopup2 = false;
    bool _shownPopup3 = false;
};

} // namespace wf
