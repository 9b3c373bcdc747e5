/*
 * Cuts a line into arguments from left to right, refusing what is missing, malformed or left over.
 * Each read takes its part off the front of the remaining text and skips the blanks after it. That
 * text therefore never starts with a blank, and when it is empty no arguments are left. Words are
 * views into the caller's text, which must outlive them.
 */
#include "drive/words.h"

#include "engine/base/json.h"

#include <charconv>

namespace wf {
namespace {

constexpr std::string_view kBlanks = " \t";
/// Nothing meant is this large, and what is smaller overflows nothing.
constexpr double kLargestNumber = 1e10;
constexpr double kFarthestCell = 1000;

double ParseNumber(std::string_view text, std::string_view what, double largest) {
    // from_chars does not accept a leading plus, so it is taken off first.
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be used up, so "12x" is refused. from_chars also reads "nan", which
    // would slip past the range check below, as comparisons with it are false.
    if (error != std::errc{} || end != digits.data() + digits.size() || std::isnan(number))
        Refuse("{} is a number, not '{}'", what, text);
    if (std::abs(number) > largest)
        Refuse("{} is out of range: {}", what, text);
    return number;
}

} // namespace

Words::Words(std::string_view text) : _rest(text) {
    SkipBlanks();
}

std::string_view Words::Word(std::string_view what) {
    const std::string_view all = Rest(what);
    const std::string_view word = all.substr(0, all.find_first_of(kBlanks));
    _rest = all.substr(word.size());
    SkipBlanks();
    return word;
}

double Words::Number(std::string_view what) {
    return ParseNumber(Word(what), what, kLargestNumber);
}

Vec2 Words::Pixel() {
    const double x = Number("X");
    return {x, Number("Y")};
}

Vec2 Words::BoardPoint() {
    const std::string_view word = Word("X,Y");
    // Only the first comma splits, so "1,2,3" leaves "2,3" for Y, which is refused as a number.
    const size_t comma = word.find(',');
    if (comma == word.npos)
        Refuse("expected X,Y, not '{}'", word);
    return {ParseNumber(word.substr(0, comma), "X", kFarthestCell),
            ParseNumber(word.substr(comma + 1), "Y", kFarthestCell)};
}

std::string_view Words::Rest(std::string_view what) {
    if (IsEmpty())
        Refuse("{} is missing", what);
    return std::exchange(_rest, {});
}

Json Words::RestAsJson() {
    const std::string_view text = Rest("JSON");
    // With exceptions turned off, a parse error gives a discarded value, so the refusal can quote
    // the text.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        Refuse("not JSON: {}", text);
    return value;
}

void Words::End() const {
    if (!IsEmpty())
        Refuse("unexpected '{}'", _rest);
}

void Words::SkipBlanks() {
    // If only blanks are left, the search gives npos, and the minimum turns that into removing
    // everything.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks), _rest.size()));
}

} // namespace wf
