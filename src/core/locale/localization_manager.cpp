/*
 * Loads the string files into one map and answers lookups in the current language. Initialize
 * fills the map, picks the language and then points Label::Translate at Get, so templates and code
 * share one lookup. Keys gain their "General/" prefix both when they are stored and when a path is
 * looked up, which keeps the two sides in step.
 */
#include "core/locale/localization_manager.h"

#include "core/resources/resource_paths.h"
#include "engine/base/asset_files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/widgets/label.h"
#include "platform/device/system_info.h"

namespace wf {
namespace {

// "Play" becomes "General/Play", while "Shop/Title" comes back as it is.
std::string WithTable(std::string_view path) {
    return path.find('/') == path.npos ? fmt::format("General/{}", path) : std::string(path);
}

} // namespace

// The hook captures this manager, so it has to go before the manager does.
LocalizationManager::~LocalizationManager() {
    Label::Translate = nullptr;
}

bool LocalizationManager::Initialize() {
    // On a second call the base answers false, and nothing is loaded or hooked up again.
    if (!ContentManager::Initialize())
        return false;
    for (const std::string& path : ListAssetFiles(VormellPath::RESOURCES_STRINGS, ".json"))
        LoadFile(path);
    ChangeLocale(SystemInfo::Language());
    Label::Translate = [this](std::string_view path) { return Get(path); };
    _isInitialized = true;
    return true;
}

void LocalizationManager::LoadFile(const std::string& path) {
    const Json file = LoadJsonFile(path).value_or(Json::object());
    for (const auto& [key, texts] : file.items()) {
        // The try stands inside the loop so that one malformed entry is logged and the rest of the
        // file still loads.
        try {
            Translations translations;
            for (size_t i = 0; i < kLocales.size(); ++i)
                translations[i] = texts.value(std::string(kLocales[i]), "");
            // try_emplace keeps the first definition; a duplicate only causes the warning.
            if (!_entries.try_emplace(WithTable(key), std::move(translations)).second)
                Log::Warning("[Localization] {}: {} is already defined", path, key);
        } catch (const Json::exception& error) {
            Log::Error("[Localization] {}: {}: {}", path, key, error.what());
        }
    }
}

// The position found serves as index into kLocales and into every Translations array, so both must
// keep the same order.
void LocalizationManager::ChangeLocale(std::string_view localeCode) {
    const auto found = std::ranges::find(kLocales, localeCode);
    if (found != kLocales.end())
        _locale = found - kLocales.begin();
}

std::string LocalizationManager::Get(std::string_view table, std::string_view key, const TextArgs& args) const {
    return FormatText(Get(fmt::format("{}/{}", table, key)), args);
}

std::string LocalizationManager::Get(std::string_view path) const {
    const auto found = _entries.find(WithTable(path));
    if (found == _entries.end()) {
        Log::Missing("string", WithTable(path));
        // "Shop/Title" gives "Title". Without a slash, npos + 1 wraps round to 0 and the whole
        // path is kept.
        return std::string(path.substr(path.find('/') + 1));
    }
    const Translations& translations = found->second;
    // A text left empty in the current language falls back to the first locale, English.
    return translations[_locale].empty() ? translations.front() : translations[_locale];
}

bool LocalizationManager::ExistsKey(std::string_view table, std::string_view key) const {
    return _entries.contains(fmt::format("{}/{}", table, key));
}

TextArg LocalizationManager::Colored(TextArg arg, std::string_view colorCode) {
    if (!colorCode.empty())
        arg.value = fmt::format("<color=#{}>{}</color>", colorCode, arg.value);
    return arg;
}

} // namespace wf
