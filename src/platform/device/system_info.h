// What the game asks about itself and the device that it runs on.
#pragma once

#include <string>
#include <string_view>

namespace wf::SystemInfo {

/// "major.minor.patch"
std::string_view AppVersion();
/// The name under which the store knows the game.
inline constexpr std::string_view kAppIdentifier = "example.whiskfall";

/// The player's language as a two-letter code ("en", "ko", "fr"), from the environment unless it has been set.
const std::string& Language();
/// Also takes a whole locale name, such as "ko_KR.UTF-8".
void SetLanguage(std::string_view language);
/// The English name of that language ("Korean"), as the engine reports it; "Unknown" for one it does not know.
std::string_view LanguageName();

inline constexpr std::string_view kProductName = "Whiskfall";
/// The platform that the game believes it runs on: everywhere, the phone.
inline constexpr std::string_view kPlatformName = "Android";

// For a report to support.
std::string DeviceModel();
std::string OperatingSystem();
/// From 0 to 1, or -1 when unknown.
float BatteryLevel();
int SystemMemoryMB();
int GraphicsMemoryMB();

} // namespace wf::SystemInfo
