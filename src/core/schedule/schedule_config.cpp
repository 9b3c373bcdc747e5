/*
 * Reads the events' schedules from JSON and answers which days an entry or concept is active on.
 * Both kinds of entry share one day test, which works on slot dates. The present concept and its
 * run are worked out from the clock at each call, with the event's own reset hour.
 */
#include "core/schedule/schedule_config.h"

#include "core/data/config.h"
#include "core/schedule/calendar.h"

namespace wf {

WF_ENUM_NAMES(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

namespace {

// A biweekly concept that fills an even week runs for seven days, so both of its ends are within
// reach from any day of it.
constexpr int kConceptReachDays = 7;

// The week's parity counts only for biweekly rules. As the date is a slot date, the parity changes
// at Monday's reset hour, not at midnight.
bool FallsOn(DateTime date, DayFlag days, bool biWeekly, bool onEvenWeek) {
    return HasFlag(days, Calendar::DayOfWeekToFlag(date.Weekday())) &&
           (!biWeekly || Calendar::IsEvenWeek(date) == onEvenWeek);
}

// The list must not be empty, which both callers check first. Where concepts overlap, the one
// listed first wins. The result refers into the list.
const ConceptScheduleEntry& ConceptOn(DateTime slotDate, const std::vector<ConceptScheduleEntry>& concepts) {
    const auto active = std::ranges::find_if(concepts, [&](const auto& entry) { return entry.IsActiveOn(slotDate); });
    return active == concepts.end() ? concepts.front() : *active;
}

/// "ActiveDays" is a list of names: ["Friday", "Weekend"].
void ReadDays(const Json& json, DayFlag& days) {
    // Without the list the record's own default stands: all days for a content entry, none for a
    // concept.
    if (!json.contains("ActiveDays"))
        return;
    // Names are added to what is there, so a default of all days would swallow the list. "Friday"
    // and "Weekend" give 16 | 96 = 112.
    days = DayFlag::None;
    for (const Json& name : json["ActiveDays"])
        days = days | Config::ToEnum<DayFlag>(name);
}

} // namespace

// The Json library finds these functions through the namespace of the record they fill, so they
// must stay in wf and out of the unnamed namespace.
static void from_json(const Json& json, ContentScheduleEntry& entry) {
    Config::Read(json, "Repeat", entry.Repeat);
    ReadDays(json, entry.ActiveDays);
    Config::Read(json, "ResetHourUTC", entry.ResetHourUTC);
    Config::Read(json, "ActiveOnEvenWeek", entry.ActiveOnEvenWeek);
    Config::Read(json, "UseThemeBInPeriodB", entry.UseThemeBInPeriodB);
    Config::Read(json, "SemiWeeklyDay1", entry.SemiWeeklyDay1);
    Config::Read(json, "SemiWeeklyHour1", entry.SemiWeeklyHour1);
    Config::Read(json, "SemiWeeklyDay2", entry.SemiWeeklyDay2);
    Config::Read(json, "SemiWeeklyHour2", entry.SemiWeeklyHour2);
}

static void from_json(const Json& json, ConceptScheduleEntry& entry) {
    // A concept must have a key: at() throws when it is missing.
    entry.ConceptKey = json.at("ConceptKey");
    ReadDays(json, entry.ActiveDays);
    Config::Read(json, "BiWeekly", entry.BiWeekly);
    Config::Read(json, "ActiveOnEvenWeek", entry.ActiveOnEvenWeek);
}

static void from_json(const Json& json, EventSchedule& schedule) {
    if (json.contains("Entry"))
        schedule.Entry = json["Entry"].get<ContentScheduleEntry>();
    Config::Read(json, "Concepts", schedule.Concepts);
}

static void from_json(const Json& json, ContentsScheduleConfigSO& config) {
    Config::Read(json, "Competition", config.Competition);
    Config::Read(json, "SkyCatsle", config.SkyCatsle);
    Config::Read(json, "UFORace", config.UFORace);
    Config::Read(json, "MysteryGem", config.MysteryGem);
    Config::Read(json, "KittyFishQuest", config.KittyFishQuest);
    Config::Read(json, "SmeltFestival", config.SmeltFestival);
    Config::Read(json, "MeowChef", config.MeowChef);
    Config::Read(json, "EndlessLeaguePeriodDays", config.EndlessLeaguePeriodDays);
    Config::Read(json, "EndlessLeagueResetHourUTC", config.EndlessLeagueResetHourUTC);
}

std::optional<ContentsScheduleConfigSO> ContentsScheduleConfigSO::Load() {
    return Config::Load<ContentsScheduleConfigSO>("ContentsScheduleConfig");
}

// The timer asks this for weekly and biweekly entries only; for a weekly one ActiveOnEvenWeek has
// no effect.
bool ContentScheduleEntry::IsActiveOn(DateTime slotDate) const {
    return FallsOn(slotDate, ActiveDays, Repeat == ScheduleRepeat::BiWeekly, ActiveOnEvenWeek);
}

bool ConceptScheduleEntry::IsActiveOn(DateTime slotDate) const {
    return FallsOn(slotDate, ActiveDays, BiWeekly, ActiveOnEvenWeek);
}

std::string EventSchedule::GetCurrentConcept() const {
    return Concepts.empty() ? ""
                            : ConceptOn(Calendar::SlotDate(DateTime::UtcNow(), ResetHourUTC()), Concepts).ConceptKey;
}

UnixPeriod EventSchedule::GetCurrentConceptPeriod() const {
    const DateTime now = DateTime::UtcNow();
    // Without concepts the period is empty, starting and ending now, so a timer that follows it
    // has no time left to show.
    if (Concepts.empty())
        return {now.ToUnixSeconds(), now.ToUnixSeconds()};
    const DateTime today = Calendar::SlotDate(now, ResetHourUTC());
    const ConceptScheduleEntry& current = ConceptOn(today, Concepts);
    // A concept for Monday to Thursday with a reset at 12, asked on Tuesday afternoon, runs from
    // Monday 12:00 to Friday 12:00.
    return Calendar::RunAround(today, ResetHourUTC(), kConceptReachDays,
                               [&](DateTime day) { return current.IsActiveOn(day); });
}

} // namespace wf
