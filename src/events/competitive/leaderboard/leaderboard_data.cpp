/*
 * Small helpers that the simulated rankings share: they choose a country's name list, read and
 * shuffle it, make short ids, and fix how ids are ordered and numbers rounded. GetNamesByCountry
 * builds on LoadNamesFromFile, which builds on ReadNames and adds the fallback name.
 */
#include "events/competitive/leaderboard/leaderboard_data.h"

#include "engine/base/asset_files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "platform/device/system_info.h"
#include "platform/uuid.h"

#include <algorithm>
#include <cmath>

namespace wf::Ranking {
namespace {

// Changes only A to Z; other bytes, such as those of Korean or Japanese text, pass through as they
// are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

int MyCountry() {
    const std::string& language = SystemInfo::Language();
    return language == "ko" ? COUNTRY_KR : language == "ja" ? COUNTRY_JP : COUNTRY_EN;
}

bool IsBefore(std::string_view a, std::string_view b) {
    return std::ranges::lexicographical_compare(a, b, [](char x, char y) { return Lower(x) < Lower(y); });
}

std::string_view NicknameAsset(int countryCode) {
    return countryCode == COUNTRY_KR ? "Nickname_KR" : countryCode == COUNTRY_JP ? "Nickname_JP" : "Nickname_EN";
}

std::vector<std::string> ReadNames(std::string_view assetName) {
    std::vector<std::string> names;
    if (const std::optional<std::string> text = ReadAssetFile(AssetPath(fmt::format("data/{}.txt", assetName)))) {
        size_t start = 0;
        // Runs one step past the end, so that a last name without a separator after it is still
        // taken. Separators in a row give no empty names: "Ann, Bo" yields two.
        for (size_t i = 0; i <= text->size(); ++i) {
            if (i < text->size() && std::string_view("\r\n, ").find((*text)[i]) == std::string_view::npos)
                continue;
            if (i > start)
                names.push_back(text->substr(start, i - start));
            start = i + 1;
        }
    }
    return names;
}

std::vector<std::string> LoadNamesFromFile(std::string_view assetName) {
    std::vector<std::string> names = ReadNames(assetName);
    if (names.empty()) {
        Log::Warning("[Leaderboard] {} not found or empty", assetName);
        names.push_back("Player");
    }
    return names;
}

// Each name gets a random key and the list is sorted by it. A list shorter than the count gives
// fewer names, so callers must not index up to the count.
std::vector<std::string> GetNamesByCountry(int countryCode, int count) {
    std::vector<std::string> names = LoadNamesFromFile(NicknameAsset(countryCode));
    std::vector<std::pair<float, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names)
        keyed.emplace_back(Random::Game().Value(), std::move(name));
    std::ranges::stable_sort(keyed, {}, &std::pair<float, std::string>::first);
    names.clear();
    for (auto& [key, name] : keyed) {
        if (static_cast<int>(names.size()) == count)
            break;
        names.push_back(std::move(name));
    }
    return names;
}

std::string NewShortId() {
    return NewUuid().substr(0, 8);
}

// Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace wf::Ranking
