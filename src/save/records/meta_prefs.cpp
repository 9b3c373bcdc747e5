/*
 * Keeps the progress of each country in a plain vector, which the reader and the writer both
 * search from the back, so that they agree on the entry that counts.
 */
#include "save/records/meta_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void MetaProgressInfo::ListMembers(MemberList& list) {
    list.Add("_index", Index, "Index");
    list.Add("_progress", Progress, "Progress");
}

void MetaPrefs::ListMembers(MemberList& list) {
    list.Add("_shownMetaGuide", _shownMetaGuide, "ShownMetaGuide");
    list.Add("_openedIndex", _openedIndex, "OpenedIndex");
    list.Add("_metaCurrency", MetaCurrency, "MetaCurrency");
    list.Add("_progressInfoes", _progressInfoes, "ProgressInfoes");
}

// Of two entries for one country, which an old save may hold, the later counts.

int MetaPrefs::GetProgress(int index) const {
    // The reverse search meets the last entry first: with {2, 5} and then {2, 8} in the list,
    // country 2 has 8.
    const auto found =
        std::ranges::find(_progressInfoes.rbegin(), _progressInfoes.rend(), index, &MetaProgressInfo::Index);
    return found == _progressInfoes.rend() ? 0 : found->Progress;
}

void MetaPrefs::AddProgress(int index, int amount) {
    // The same search as in GetProgress; from the front, the amount could go to an entry that is
    // not read.
    const auto found =
        std::ranges::find(_progressInfoes.rbegin(), _progressInfoes.rend(), index, &MetaProgressInfo::Index);
    if (found == _progressInfoes.rend())
        _progressInfoes.push_back({index, amount});
    else
        found->Progress += amount;
    // The vector is edited in place, so the change has to be reported by hand.
    OnChanged();
}

} // namespace wf
