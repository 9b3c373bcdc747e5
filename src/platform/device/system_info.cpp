/*
 * Answers questions about the game's language and the device. The language is kept in one shared
 * string: Language fills it on first use through SetLanguage, which cuts a locale down to two
 * letters, and LanguageName looks the result up in a table. Model, system, battery and system
 * memory are asked of uname and SDL on every call.
 */
#include "platform/device/system_info.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace wf::SystemInfo {
namespace {

std::string gLanguage;

std::string_view LocaleOfEnvironment() {
    // The first variable that is set and not empty wins, so LANGUAGE outranks LANG.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

} // namespace

std::string_view AppVersion() {
    return WHISKFALL_VERSION;
}

const std::string& Language() {
    // SetLanguage never stores an empty string, so the environment is read only while nothing has
    // been set.
    if (gLanguage.empty())
        SetLanguage(LocaleOfEnvironment());
    return gLanguage;
}

void SetLanguage(std::string_view language) {
    // "ko_KR.UTF-8" is cut at the "_" to "ko"; "C.UTF-8" leaves "C", which is not two characters
    // long, so "en" is taken.
    const std::string_view code = language.substr(0, language.find_first_of("_-.:@"));
    gLanguage = code.size() == 2 ? code : "en";
}

std::string_view LanguageName() {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kNames{{
        {"en", "English"},
        {"ko", "Korean"},
        {"ja", "Japanese"},
        {"zh", "Chinese"},
        {"fr", "French"},
        {"de", "German"},
        {"es", "Spanish"},
        {"it", "Italian"},
        {"pt", "Portuguese"},
        {"ru", "Russian"},
        {"th", "Thai"},
        {"vi", "Vietnamese"},
        {"id", "Indonesian"},
        {"tr", "Turkish"},
    }};
    const auto found =
        std::ranges::find(kNames, std::string_view(Language()), &std::pair<std::string_view, std::string_view>::first);
    return found == kNames.end() ? "Unknown" : found->second;
}

std::string DeviceModel() {
    utsname name{};
    return uname(&name) == 0 ? name.machine : "Unknown";
}

std::string OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0)
        return SDL_GetPlatform();
    return std::string(name.sysname) + " " + name.release;
}

float BatteryLevel() {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? -1.0f : static_cast<float>(percent) / 100;
}

int SystemMemoryMB() {
    return SDL_GetSystemRAM();
}

int GraphicsMemoryMB() {
    // Mesa's software renderer shares the system's memory and reports none of its own.
    return 0;
}

} // namespace wf::SystemInfo
