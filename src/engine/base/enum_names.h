// An enumeration that names assets or stands in files has one table of names, written beside it:
//
//     enum class Size { None = -1, Small, Large };
//     WF_ENUM_NAMES(Size, None, Small, Large);
//
// That gives NameOf(Size::Small), ParseEnum<Size>("Large"), EnumValues<Size>() and fmt::format("Icon_{}", size).
#pragma once

#include <fmt/core.h>

#include <array>
#include <optional>
#include <string_view>

namespace wf {

// Pairs the values of an enumeration with their names, which are cut from the text of the macro's
// argument list. Both arrays follow the order of that list, so one index serves for both.
template <class E, size_t N>
struct EnumTable {
    std::array<E, N> values;
    std::array<std::string_view, N> names{};

    constexpr EnumTable(std::array<E, N> listedValues, std::string_view listedNames) : values(listedValues) {
        for (std::string_view& name : names) {
            // Skips the comma and space left before a name. From "None, Small" the first pass
            // takes "None" and leaves ", Small"; the second takes "Small", where no comma follows
            // and the rest is the name.
            listedNames.remove_prefix(listedNames.find_first_not_of(", "));
            name = listedNames.substr(0, listedNames.find(','));
            listedNames.remove_prefix(name.size());
        }
    }
};

// The list is used twice, as values and as text, so it must hold bare enumerator names. The
// closing static_assert takes the semicolon written after the macro.
#define WF_ENUM_NAMES(Enum, ...)                                                                                       \
    [[maybe_unused]] constexpr auto EnumTableOf(Enum) {                                                                \
        using enum Enum;                                                                                               \
        return ::wf::EnumTable(std::array{__VA_ARGS__}, #__VA_ARGS__);                                                 \
    }                                                                                                                  \
    static_assert(true)

// EnumTableOf is found through the namespace of its argument, so the macro belongs in the same
// namespace as the enumeration.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumTableOf(value);
};

// E{} only picks the overload; its value is not used and need not be a listed one.
template <NamedEnum E>
inline constexpr auto kEnumTable = EnumTableOf(E{});

template <NamedEnum E>
constexpr const auto& EnumValues() {
    return kEnumTable<E>.values;
}

/// Empty for a value that has no name.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    for (size_t i = 0; i < kEnumTable<E>.values.size(); ++i) {
        if (kEnumTable<E>.values[i] == value)
            return kEnumTable<E>.names[i];
    }
    return {};
}

// The match is exact, case included: "small" does not find Small.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (size_t i = 0; i < kEnumTable<E>.names.size(); ++i) {
        if (kEnumTable<E>.names[i] == name)
            return kEnumTable<E>.values[i];
    }
    return std::nullopt;
}

} // namespace wf

template <wf::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const {
        const std::string_view name = wf::NameOf(value);
        // A value without a name is written as its number: 7 under "Icon_{}" gives "Icon_7".
        return name.empty() ? fmt::format_to(context.out(), "{}", static_cast<long long>(value))
                            : fmt::format_to(context.out(), "{}", name);
    }
};
