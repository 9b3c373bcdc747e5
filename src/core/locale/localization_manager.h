// Every text that the player reads, in English, Korean or Japanese as the system's language has it.
//
// The files under assets/strings hold {"Table/Key": {"en": "", "ko": "", "ja": ""}}, and which file an entry stands in
// does not matter. A key without a table is in "General". A template says <Label text="@Table/Key"/>; for
// placeholders, see text_format.h.
#pragma once

#include "core/locale/text_format.h"
#include "core/manager.h"
#include "engine/base/string_map.h"

#include <array>

namespace wf {

class LocalizationManager : public ContentManager {
public:
    /// The first is what the others fall back on.
    static constexpr std::array<std::string_view, 3> kLocales{"en", "ko", "ja"};

    ~LocalizationManager() override;

    bool Initialize() override;
    bool IsInitialized() const { return _isInitialized; }

    std::string_view LocaleCode() const { return kLocales[_locale]; }
    /// An unknown code changes nothing.
    void ChangeLocale(std::string_view localeCode);

    /// A missing entry is logged and gives its key.
    std::string Get(std::string_view table, std::string_view key, const TextArgs& args = {}) const;
    /// With one placeholder filled, in the colour "RRGGBB" if one is given.
    template <class T>
    std::string Get(std::string_view table, std::string_view key, std::string_view argsName, const T& argsValue,
                    std::string_view colorCode = {}) const {
        return Get(table, key, {Colored(TextArg(argsName, argsValue), colorCode)});
    }
    /// By "Table/Key", or by the key alone in "General".
    std::string Get(std::string_view path) const;
    bool ExistsKey(std::string_view table, std::string_view key) const;

private:
    using Translations = std::array<std::string, kLocales.size()>;

    static TextArg Colored(TextArg arg, std::string_view colorCode);
    void LoadFile(const std::string& path);

    /// By "Table/Key".
    StringMap<Translations> _entries;
    size_t _locale = 0;
    bool _isInitialized = false;
};

} // namespace wf
