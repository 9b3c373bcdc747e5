// Fills the placeholders of a localised text: "{count} lives", and in Korean "{name}{name:josa(이,가)} 왔어요".
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

struct TextArg {
    template <class T>
    TextArg(std::string_view argName, const T& argValue) : name(argName), value(fmt::format("{}", argValue)) {}

    std::string name;
    std::string value;
};

using TextArgs = std::vector<TextArg>;

/// A placeholder that cannot be filled stays as it is written.
std::string FormatText(std::string_view text, const TextArgs& args);

/// A Korean particle ("josa") has one form after a final consonant and another after a vowel.
namespace KoJosaFormatter {
/// The form that follows `value`, of the two in `options` ("이,가"); nothing when there are not two.
std::optional<std::string> Evaluate(std::string_view value, std::string_view options);
/// Blanks, punctuation and symbols at the end are passed over. Only a Hangul syllable can have one.
bool HasFinalConsonant(std::string_view text);
} // namespace KoJosaFormatter

} // namespace wf
