// When each live event runs, and under which theme ("concept"): assets/config/ContentsScheduleConfig.json.
//
// All times are UTC. An event's day starts at its reset hour, so until then it is still the day before: its "slot
// date".
#pragma once

#include "core/time/date_time.h"
#include "engine/base/enum_names.h"

#include <vector>

namespace wf {

enum class ScheduleRepeat { Daily, Weekly, BiWeekly, Monthly, SemiWeekly };
WF_ENUM_NAMES(ScheduleRepeat, Daily, Weekly, BiWeekly, Monthly, SemiWeekly);

enum class DayFlag {
    None = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 4,
    Thursday = 8,
    Friday = 16,
    Saturday = 32,
    Sunday = 64,
    Weekdays = 31,
    Weekend = 96,
    All = 127
};
WF_ENUM_NAMES(DayFlag, None, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Weekdays, Weekend, All);

constexpr DayFlag operator|(DayFlag a, DayFlag b) {
    return static_cast<DayFlag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(DayFlag days, DayFlag day) {
    return (days | day) == days;
}

/// A is the active part of a cycle, B the rest between two runs.
enum class ContentPeriod { A, B };

/// From Start up to End, in Unix seconds.
struct UnixPeriod {
    int64_t Start = 0;
    int64_t End = 0;

    bool operator==(const UnixPeriod&) const = default;
};

struct ContentScheduleEntry {
    ScheduleRepeat Repeat = ScheduleRepeat::Weekly;
    DayFlag ActiveDays = DayFlag::All;
    int ResetHourUTC = 0;
    bool ActiveOnEvenWeek = true;
    /// The event's sprites take the suffix "_B" while it rests.
    bool UseThemeBInPeriodB = false;
    DayOfWeek SemiWeeklyDay1 = DayOfWeek::Monday;
    int SemiWeeklyHour1 = 8;
    DayOfWeek SemiWeeklyDay2 = DayOfWeek::Thursday;
    int SemiWeeklyHour2 = 20;

    bool IsActiveOn(DateTime slotDate) const;
};

struct ConceptScheduleEntry {
    std::string ConceptKey;
    DayFlag ActiveDays = DayFlag::None;
    bool BiWeekly = false;
    bool ActiveOnEvenWeek = true;

    bool IsActiveOn(DateTime slotDate) const;
};

/// One event's part of the schedule.
///
/// An event starts afresh whenever its period's start moves on. So its concepts must be two or more that share out
/// the week: the run of a concept that never rests has a start that slides every day, and no concept at all starts now.
struct EventSchedule {
    std::optional<ContentScheduleEntry> Entry;
    std::vector<ConceptScheduleEntry> Concepts;

    int ResetHourUTC() const { return Entry ? Entry->ResetHourUTC : 0; }
    /// The first concept that runs today, or else the first of all; empty when there is none.
    std::string GetCurrentConcept() const;
    /// That concept's present run of days.
    UnixPeriod GetCurrentConceptPeriod() const;
};

struct ContentsScheduleConfigSO {
    static std::optional<ContentsScheduleConfigSO> Load();

    EventSchedule Competition;
    EventSchedule SkyCatsle;
    EventSchedule UFORace;
    EventSchedule MysteryGem;
    EventSchedule KittyFishQuest;
    EventSchedule SmeltFestival;
    EventSchedule MeowChef;
    int EndlessLeaguePeriodDays = 14;
    int EndlessLeagueResetHourUTC = 12;
};

} // namespace wf
