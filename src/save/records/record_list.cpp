/*
 * Builds one fixed table that pairs each record type's key with a function that makes such a
 * record, so that a record can be created from its key alone. RecordTypes holds the list of types
 * and sets their order; FindRecordType searches the same table.
 */
#include "save/records/record_list.h"

#include "save/records/additional_prefs.h"
#include "save/records/card_prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/device/almedia_prefs.h"
#include "save/records/device/cross_promotion_prefs.h"
#include "save/records/device/id_prefs.h"
#include "save/records/events/competition_prefs.h"
#include "save/records/events/endless_league_prefs.h"
#include "save/records/events/kitty_fish_quest_prefs.h"
#include "save/records/events/leaderboard_prefs.h"
#include "save/records/events/meow_chef_prefs.h"
#include "save/records/events/mystery_gem_prefs.h"
#include "save/records/events/sky_catsle_prefs.h"
#include "save/records/events/smelt_festival_prefs.h"
#include "save/records/events/ufo_race_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "save/records/meta_prefs.h"
#include "save/records/package_prefs.h"
#include "save/records/piggy_bank_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/profile_prefs.h"
#include "save/records/stat_prefs.h"

#include <algorithm>

namespace wf {
namespace {

// Each record type gets its own instance, whose address fits RecordType::create. The caller owns
// the result, as a pointer to the base class.
template <class Record>
std::unique_ptr<PrefData> Create() {
    return std::make_unique<Record>();
}

// Expands the types into one entry each, in the order given. The array's size follows from their
// number, so there is no count to keep up to date.
template <class... Records>
constexpr std::array kTypes = {RecordType{Records::kKey, Create<Records>}...};

} // namespace

std::span<const RecordType> RecordTypes() {
    // A new record needs its header above and its type here, or FindRecordType will not find its
    // key. The table has static storage, so the span stays valid.
    return kTypes<PlayPrefs, CurrencyPrefs, AdditionalPrefs, LuckyPassPrefs, ProfilePrefs, MetaPrefs, CompetitionPrefs,
                  GuidePrefs, PackagePrefs, SkyCatslePrefs, UFORacePrefs, CrossPromotionPrefs, LeaderboardPrefs,
                  StatPrefs, CardPrefs, MysteryGemPrefs, IDPrefs, AlmediaPrefs, EndlessLeaguePrefs, PiggyBankPrefs,
                  KittyFishQuestPrefs, SmeltFestivalPrefs, MeowChefPrefs>;
}

const RecordType* FindRecordType(std::string_view key) {
    // The first match wins, so every kKey has to be unique.
    const auto found = std::ranges::find(RecordTypes(), key, &RecordType::key);
    // Points into the static table and is not to be freed; null means that no record has this key.
    return found == RecordTypes().end() ? nullptr : &*found;
}

} // namespace wf
