#include "platform/device/system_info.h"

#include <cstdlib>

namespace wf::SystemInfo {
namespace {

std::string gLanguage;

std::string_view LocaleOfEnvironment() {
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
    if (gLanguage.empty())
        SetLanguage(LocaleOfEnvironment());
    return gLanguage;
}

void SetLanguage(std::string_view language) {
    const std::string_view code = language.substr(0, language.find_first_of("_-.:@"));
    gLanguage = code.size() == 2 ? code : "en";
}

} // namespace wf::SystemInfo
