/*
 * Reads the level tables and themes of the pass from JSON, and answers which table and which
 * generation of screens are in force at a given moment. The JSON library finds the from_json
 * overloads by type, so reading a whole table reaches the levels and overrides inside it without
 * further calls. What is read stays as written; the date of an override is parsed only when
 * GetActiveTable compares it with the clock.
 */
#include "collection/lucky_pass/lucky_pass_data.h"

#include "core/data/config.h"

#include <limits>

namespace wf {
namespace {

/// The level keys of a table are written as texts: {"0": {...}, "1": {...}}.
LuckyPassTable ReadTable(const Json& json) {
    // The map is ordered by number, whereas the keys as texts would put "10" before "2".
    LuckyPassTable table;
    for (const auto& [key, level] : json.items()) {
        const int number = std::stoi(key);
        // Tested before the cast to eight bits, which would turn 256 into 0 and overwrite the
        // first level. A key that does not start with a number makes stoi throw.
        if (number < 0 || number > 254)
            throw std::invalid_argument("A level key must lie between 0 and 254: " + key);
        table[static_cast<uint8_t>(number)] = level.get<LuckyPassData>();
    }
    return table;
}

/// A theme's animation loops unless it says otherwise.
SpineSelection ReadSpine(const Json& json) {
    SpineSelection selection{.loop = true};
    Config::Read(json, "skeletonDataAsset", selection.skeletonDataAsset);
    Config::Read(json, "skinName", selection.skinName);
    Config::Read(json, "animationName", selection.animationName);
    Config::Read(json, "loop", selection.loop);
    return selection;
}

} // namespace

void from_json(const Json& json, LuckyPassData& data) {
    // Read as an int and then clamped, so 300 becomes 255 and -5 becomes 0. A plain cast would
    // turn 300 into 44.
    int required = 0;
    Config::Read(json, "RequiredExp", required);
    data.RequiredExp = static_cast<uint8_t>(std::clamp(required, 0, 255));
    Config::Read(json, "RewardNormal", data.RewardNormal);
    Config::Read(json, "RewardPremium", data.RewardPremium);
    Config::Read(json, "UseCustomBoxNormal", data.UseCustomBoxNormal);
    Config::Read(json, "CustomBoxIndexNormal", data.CustomBoxIndexNormal);
    Config::Read(json, "UseCustomBoxPremium", data.UseCustomBoxPremium);
    Config::Read(json, "CustomBoxIndexPremium", data.CustomBoxIndexPremium);
}

void from_json(const Json& json, LuckyPassTableOverride& tableOverride) {
    Config::Read(json, "ApplyFromDate", tableOverride.ApplyFromDate);
    Config::Read(json, "Label", tableOverride.Label);
    // Without this key the override's table stays empty, and GetActiveTable passes over it.
    if (json.contains("OverrideTable"))
        tableOverride.OverrideTable = ReadTable(json["OverrideTable"]);
}

void from_json(const Json& json, LuckyPassDataTableSO& table) {
    Config::Read(json, "PassType", table.PassType);
    if (json.contains("Table"))
        table.Table = ReadTable(json["Table"]);
    Config::Read(json, "TableOverrides", table.TableOverrides);
}

void from_json(const Json& json, LuckyPassResurceSO& resource) {
    // Stands in for a group the theme leaves out, so that its pictures keep their empty defaults.
    const Json none = Json::object();
    const Json& lobby = json.value("Lobby", none);
    auto& l = resource.Lobby;
    Config::Read(lobby, "imgInfoIcon", l.imgInfoIcon);
    Config::Read(lobby, "imgStoreIcon", l.imgStoreIcon);
    Config::Read(lobby, "imgRefillIcon", l.imgRefillIcon);
    const Json& panel = json.value("Panel", none);
    auto& p = resource.Panel;
    // Pairs each key with the member it fills. A new panel picture needs an entry here and another
    // in AllSpriteReferences, or it is not read or not listed.
    for (auto [name, member] : {std::pair{"imgTop", &p.imgTop},
                                {"imgReward", &p.imgReward},
                                {"imgPassInfo", &p.imgPassInfo},
                                {"imgMiddle", &p.imgMiddle},
                                {"imgSliderBackground", &p.imgSliderBackground},
                                {"imgSliderFill", &p.imgSliderFill},
                                {"imgIconKey", &p.imgIconKey},
                                {"imgCatBox", &p.imgCatBox},
                                {"imgDivideBar", &p.imgDivideBar},
                                {"imgPurchased", &p.imgPurchased},
                                {"imgBottomBackGround", &p.imgBottomBackGround},
                                {"imgBonusBox", &p.imgBonusBox}})
        Config::Read(panel, name, *member);
    Config::Read(panel, "BackDecos", p.BackDecos);
    Config::Read(panel, "FrontDecos", p.FrontDecos);
    const Json& purchase = json.value("Purchase", none);
    auto& u = resource.Purchase;
    Config::Read(purchase, "imgPopup", u.imgPopup);
    Config::Read(purchase, "imgCat", u.imgCat);
    Config::Read(purchase, "imgContents", u.imgContents);
    Config::Read(purchase, "imgProfile", u.imgProfile);
    const Json& info = json.value("Info", none);
    auto& i = resource.Info;
    Config::Read(info, "imgTitle", i.imgTitle);
    Config::Read(info, "imgCollectKeys", i.imgCollectKeys);
    Config::Read(info, "imgUnlockRewards", i.imgUnlockRewards);
    // Entries are appended, so the resource should come in with none.
    for (const Json& entry : json.value("Spine", none).value("Entries", Json::array()))
        resource.Spine.Entries.push_back(ReadSpine(entry));
}

// Gathers the 22 single pictures, then the back and front decorations, and drops blanks and
// repeats. The first occurrence keeps its place: "a", "", "b", "a" gives "a", "b".
std::vector<SpriteReference> LuckyPassResurceSO::AllSpriteReferences() const {
    const auto& l = Lobby;
    const auto& p = Panel;
    const auto& u = Purchase;
    const auto& i = Info;
    std::vector<SpriteReference> all = {l.imgInfoIcon,    l.imgStoreIcon,        l.imgRefillIcon, p.imgTop,
                                        p.imgReward,      p.imgPassInfo,         p.imgMiddle,     p.imgSliderBackground,
                                        p.imgSliderFill,  p.imgIconKey,          p.imgCatBox,     p.imgDivideBar,
                                        p.imgPurchased,   p.imgBottomBackGround, p.imgBonusBox,   u.imgPopup,
                                        u.imgCat,         u.imgContents,         u.imgProfile,    i.imgTitle,
                                        i.imgCollectKeys, i.imgUnlockRewards};
    all.insert(all.end(), p.BackDecos.begin(), p.BackDecos.end());
    all.insert(all.end(), p.FrontDecos.begin(), p.FrontDecos.end());
    std::vector<SpriteReference> unique;
    for (SpriteReference& reference : all) {
        // The search runs over the results so far, which keeps their order; a set would sort them.
        // Moving the texts out is fine because the gathered list is a local copy.
        if (!reference.empty() && std::ranges::find(unique, reference) == unique.end())
            unique.push_back(std::move(reference));
    }
    return unique;
}

// The result refers into this object, so it holds only as long as the object and its overrides
// stay unchanged.
const LuckyPassTable& LuckyPassDataTableSO::GetActiveTable() const {
    // Taken once, so that all overrides are measured against the same moment.
    const DateTime now = DateTime::UtcNow();
    const LuckyPassTableOverride* latest = nullptr;
    DateTime latestDate;
    for (const LuckyPassTableOverride& candidate : TableOverrides) {
        const std::optional<DateTime> from = DateTime::Parse(candidate.ApplyFromDate);
        // An override whose date cannot be read, lies ahead or brings no levels does not count, so
        // a mistyped date leaves the other tables in force.
        if (!from || *from > now || candidate.OverrideTable.empty())
            continue;
        // The overrides may stand in any order. On 10 May, with dates of 1 April, 1 July and 1
        // March, July is still ahead and April beats March. Of two with the same date the first
        // listed wins.
        if (!latest || *from > latestDate) {
            latest = &candidate;
            latestDate = *from;
        }
    }
    return latest ? latest->OverrideTable : Table;
}

const std::vector<LuckyPassSeasonSchedule::Entry>& LuckyPassSeasonSchedule::Entries() {
    // One value serves as the end of the first entry and the start of the second, so moving it
    // leaves neither a gap nor an overlap.
    static const DateTime change = DateTime::FromDate(2026, 5, 1, 8);
    static const std::vector<Entry> entries = {
        {LuckyPassUIVersion::V1, DateTime{}, change},
        {LuckyPassUIVersion::V2, change, DateTime{std::numeric_limits<int64_t>::max()}},
    };
    return entries;
}

LuckyPassUIVersion LuckyPassSeasonSchedule::CurrentVersion() {
    // A set Override beats the calendar; GetVersionAt itself pays no heed to it.
    return Override.value_or(GetVersionAt(DateTime::UtcNow()));
}

LuckyPassUIVersion LuckyPassSeasonSchedule::GetVersionAt(DateTime utc) {
    const std::vector<Entry>& entries = Entries();
    for (const Entry& entry : entries) {
        // The start belongs to an entry and the end does not: at 08:00 exactly on the day of
        // change the first entry fails and the second matches, while one second earlier it is
        // still the first.
        if (entry.Start <= utc && utc < entry.End)
            return entry.Version;
    }
    // For a moment that no entry covers, the last listed entry that has begun is taken, or the
    // first entry if none has. This needs a list that is not empty and is sorted by start.
    const Entry* last = nullptr;
    for (const Entry& entry : entries) {
        if (entry.Start <= utc)
            last = &entry;
    }
    return last ? last->Version : entries.front().Version;
}

} // namespace wf
