/*
 * Replaces placeholders in one pass over the text. FormatText finds each pair of braces and asks
 * Fill for the replacement; Fill looks up the argument by name and hands a particle suffix on to
 * KoJosaFormatter, which chooses the form by how the value ends. An empty optional on the way back
 * means that the placeholder stays as written.
 */
#include "core/locale/text_format.h"

#include "core/text.h"
#include "engine/text/utf8.h"

#include <algorithm>
#include <locale>

namespace wf {
namespace {

constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
/// The syllables come in runs of 28: one without a final consonant, then one for each of the 27.
constexpr char32_t kFinals = 28;

bool IsBlankOrSign(char32_t character) {
    static const std::locale unicode("C.UTF-8");
    const auto& kinds = std::use_facet<std::ctype<wchar_t>>(unicode);
    return kinds.is(std::ctype_base::space | std::ctype_base::punct, static_cast<wchar_t>(character));
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, const TextArgs& args) {
    // For "name:josa(이,가)" this is "name". Without a colon, npos takes the whole placeholder.
    const std::string_view name = placeholder.substr(0, placeholder.find(':'));
    const auto arg = std::ranges::find(args, name, &TextArg::name);
    if (arg == args.end())
        return std::nullopt;
    // Keeps its leading colon, which the openings below include: ":josa(이,가)".
    const std::string_view format = placeholder.substr(name.size());
    if (format.empty())
        return arg->value;
    for (const std::string_view opening : {":josa(", ":조사("}) {
        if (format.starts_with(opening) && format.ends_with(')'))
            return KoJosaFormatter::Evaluate(arg->value,
                                             format.substr(opening.size(), format.size() - opening.size() - 1));
    }
    return std::nullopt;
}

} // namespace

std::string FormatText(std::string_view text, const TextArgs& args) {
    std::string result;
    for (size_t close; (close = text.find('}')) != text.npos; text.remove_prefix(close + 1)) {
        // Searching backwards pairs the brace with the nearest opening one: in "{a {count}", only
        // "{count}" is looked up and "{a " is copied.
        const size_t open = text.rfind('{', close);
        const auto filled = open != text.npos ? Fill(text.substr(open + 1, close - open - 1), args) : std::nullopt;
        // When nothing was filled, the copy runs through the closing brace, which keeps the
        // placeholder in the result.
        result += text.substr(0, filled ? open : close + 1);
        result += filled.value_or("");
    }
    return result += text;
}

std::optional<std::string> KoJosaFormatter::Evaluate(std::string_view value, std::string_view options) {
    std::vector<std::string_view> forms = Split(options, ',');
    // Empty forms go before the count, so "이," has one form and is refused.
    std::erase(forms, "");
    if (forms.size() < 2)
        return std::nullopt;
    // Forms after the second are ignored. An empty value gives an empty string, not an empty
    // optional, so the placeholder vanishes.
    return std::string(value.empty() ? "" : Trim(forms[HasFinalConsonant(value) ? 0 : 1]));
}

bool KoJosaFormatter::HasFinalConsonant(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    const auto last = std::find_if_not(characters.rbegin(), characters.rend(), IsBlankOrSign);
    // 강 is 0xAC15: 0xAC15 - 0xAC00 = 21, and 21 % 28 is not 0, so it has a final consonant. 가
    // gives 0 and has none.
    return last != characters.rend() && *last >= kFirstSyllable && *last <= kLastSyllable &&
           (*last - kFirstSyllable) % kFinals != 0;
}

} // namespace wf
