// The journey ("meta" game): fish in hand, and how many each country's cat has been fed.
#pragma once

#include "save/pref_value.h"

#include <vector>

namespace wf {

struct MetaProgressInfo {
    int Index = 0; ///< of the country
    int Progress = 0;

    void ListMembers(MemberList& list);
    int MergeKey() const { return Index; }
};

class MetaPrefs final : public PrefRecord<MetaPrefs> {
public:
    static constexpr std::string_view kKey = "MetaPrefs";

    /// Fish.
    PrefValue<int> MetaCurrency{0, this};

    bool ShownMetaGuide() const { return _shownMetaGuide; }
    void SetShownMetaGuide(bool value) { Store(_shownMetaGuide, value); }
    /// The country opened last.
    int OpenedIndex() const { return _openedIndex; }
    void SetOpenedIndex(int value) { Store(_openedIndex, value); }

    const std::vector<MetaProgressInfo>& ProgressInfoes() const { return _progressInfoes; }
    /// The fish that a country's cat has eaten.
    int GetProgress(int index) const;
    void AddProgress(int index, int amount);

private:
    void ListMembers(MemberList& list) override;

    bool _shownMetaGuide = false;
    int _openedIndex = 0;
    std::vector<MetaProgressInfo> _progressInfoes;
};

} // namespace wf
