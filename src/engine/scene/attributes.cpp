/*
 * Turns the text of template attributes into typed values and keeps track of which attributes were
 * asked for. Each ParseValue overload returns whether the text was well formed, and those for
 * several numbers go through SplitWords and the float overload. Attributes finds entries by name
 * in a plain list. Looking one up marks it as read, so ReportUnread belongs after the components
 * have read theirs.
 */
#include "engine/scene/attributes.h"

#include "engine/base/log.h"
#include "engine/base/string_map.h"

#include <charconv>
#include <utility>

namespace wf {
namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    // The number must use up the whole text: "12px" stops at the p and is refused, as is an empty
    // text.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end();
}

} // namespace

// The words are views into the text, which has to outlive them.
std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n";
    std::vector<std::string_view> words;
    // In "a  bc" the first word ends at 1, the next search finds 3, and the one from 5 finds
    // nothing and ends the loop. For the last word the end is npos, and substr cuts the length to
    // what is left.
    for (size_t start = 0; (start = text.find_first_not_of(kBlanks, start)) != text.npos; start += words.back().size())
        words.push_back(text.substr(start, text.find_first_of(kBlanks, start) - start));
    return words;
}

bool ParseValue(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ParseValue(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, float& value) {
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    for (size_t at = 0; (at = value.find("\\n", at)) != value.npos;)
        value.replace(at, 2, "\n");
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
    std::vector<float> numbers;
    if (!ParseValue(text, numbers) || numbers.empty() || numbers.size() > 2)
        return false;
    // With a single number, front and back are the same element, so "3" gives 3 for both.
    value = {numbers.front(), numbers.back()};
    return true;
}

bool ParseValue(std::string_view text, Color& value) {
    const std::optional<Color> color = Color::Parse(text);
    value = color.value_or(value);
    return color.has_value();
}

bool ParseValue(std::string_view text, Insets& value) {
    std::vector<float> n;
    // Only one, two or four numbers divide 4. The remainders below then repeat them: "8 2" becomes
    // 8, 2, 8, 2.
    if (!ParseValue(text, n) || n.empty() || 4 % n.size() != 0)
        return false;
    value = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
    return true;
}

bool ParseValue(std::string_view text, Anchors& anchors) {
    // clang-format off
    static const StringMap<Rect> kNamed = {
        {"top-left", {{0, 1}, {0, 1}}},    {"top", {{.5, 1}, {.5, 1}}},      {"top-right", {{1, 1}, {1, 1}}},
        {"left", {{0, .5}, {0, .5}}},      {"center", {{.5, .5}, {.5, .5}}}, {"right", {{1, .5}, {1, .5}}},
        {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom", {{.5, 0}, {.5, 0}}},   {"bottom-right", {{1, 0}, {1, 0}}},
        {"fill-top", {{0, 1}, {1, 1}}},    {"fill-x", {{0, .5}, {1, .5}}},   {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},   {"fill-y", {{.5, 0}, {.5, 1}}},   {"fill-right", {{1, 0}, {1, 1}}},
        {"fill", {{0, 0}, {1, 1}}}};
    // clang-format on
    if (const auto named = kNamed.find(text); named != kNamed.end()) {
        anchors = {named->second};
        return true;
    }
    std::vector<float> n;
    if (!ParseValue(text, n) || (n.size() != 2 && n.size() != 4))
        return false;
    // Two numbers serve as both corners, which makes a point: for "0 1" the second corner starts
    // at n[0] again. Four give separate corners.
    anchors = {{{n[0], n[1]}, {n[n.size() - 2], n.back()}}};
    return true;
}

std::string_view Attributes::Text(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->value : std::string_view();
}

void Attributes::Reject(std::string_view name) const {
    if (const Entry* entry = Find(name))
        Log::Error("[Templates] {}: bad value {}=\"{}\"", entry->where, name, entry->value);
}

void Attributes::Set(std::string_view name, std::string_view value, std::string where) {
    // The last value set for a name wins, and its new entry counts as unread.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.name == name; });
    _entries.push_back({std::string(name), std::string(value), std::move(where)});
}

void Attributes::ReportUnread() const {
    for (const Entry& entry : _entries) {
        // Marking the entry here keeps a second call from logging it again.
        if (!std::exchange(entry.wasRead, true))
            Log::Error("[Templates] {}: nothing reads the attribute \"{}\"", entry.where, entry.name);
    }
}

const Attributes::Entry* Attributes::Find(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.name == name) {
            entry.wasRead = true;
            return &entry;
        }
    }
    return nullptr;
}

} // namespace wf
