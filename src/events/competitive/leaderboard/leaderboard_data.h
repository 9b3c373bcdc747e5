// One row of a ranking list, as every leaderboard view shows it. Never saved.
#pragma once

#include "save/records/profile_types.h"

#include <string>
#include <string_view>
#include <vector>

namespace wf {

// A country, by the system language; it picks the name list of the simulated players.
inline constexpr int COUNTRY_KR = 0;
inline constexpr int COUNTRY_JP = 1;
inline constexpr int COUNTRY_EN = 2; ///< every other language

struct LeaderboardData {
    /// From 1, in the view that the row was made for.
    int Rank = 0;
    std::string PlayerName;
    /// The stage reached in the World and Country views, the points of the week in the Weekly one.
    int Stage = 0;
    /// Endless-league medals, where they count.
    int MedalCount = 0;
    ProfileAvatarType AvatarType = ProfileAvatarType::Avatar_Empty;
    ProfileFrameType FrameType = ProfileFrameType::Frame_None;
    /// "V_<n>" for the pool's players, "ME" for the player, eight hexadecimal digits for the week's opponents.
    std::string UserId;
    int CountryCode = COUNTRY_EN;
    bool IsMe = false;
    // The pool's players: the stage at the start of each week, and how fast they climb (100 x rate stages an hour).
    float InitialStage = 0;
    float GrowthRate = 0;
};

namespace Ranking {

/// The player's country, by the system language.
int MyCountry();
/// The order in which the lists sort names and ids: letters without regard to case, so ids come before "ME".
bool IsBefore(std::string_view a, std::string_view b);
/// What the players that the events make up are called, by country: one name a line.
std::string_view NicknameAsset(int countryCode);
/// The names of a list, split at line ends, commas and spaces; empty when it is missing or blank.
std::vector<std::string> ReadNames(std::string_view assetName);
/// The same, but {"Player"} when it is missing or blank.
std::vector<std::string> LoadNamesFromFile(std::string_view assetName);
/// That many names of the country's list, in a fresh random order.
std::vector<std::string> GetNamesByCountry(int countryCode, int count);
/// Eight lower-case hexadecimal digits, as the start of a new GUID would be.
std::string NewShortId();
/// Rounds to the nearest whole number, halves to the even one.
int RoundHalfEven(double value);

} // namespace Ranking

} // namespace wf
