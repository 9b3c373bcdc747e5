// The attributes of one element of a template, as its components read them:
//
//     void Gauge::Configure(const Attributes& attributes) {
//         attributes.Read("color", _color);    // leaves the member alone when the attribute is absent
//         _speed = attributes.Get("speed", 1.0f);
//     }
//
// A malformed value, and an attribute that nothing reads, is logged with its file and line.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace wf {

// How values are written. A type of your own joins in with one more overload.
bool ParseValue(std::string_view text, bool& value); ///< "true" or "false"
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value); ///< "\n" breaks the line
bool ParseValue(std::string_view text, Vec2& value);        ///< "x y", or one number for both
bool ParseValue(std::string_view text, Color& value);       ///< "#RRGGBB" or "#RRGGBBAA"
bool ParseValue(std::string_view text, Insets& value);      ///< "left top right bottom", "sides ends", or one for all

/// A place in a rectangle, or a stretch of it, in fractions: a name such as "top-left" or "fill-x", "x y", or
/// "left bottom right top".
struct Anchors : Rect {};
bool ParseValue(std::string_view text, Anchors& anchors);

template <NamedEnum E>
bool ParseValue(std::string_view text, E& value) {
    const std::optional<E> parsed = ParseEnum<E>(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

std::vector<std::string_view> SplitWords(std::string_view text);

/// Separated by blanks.
template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : SplitWords(text)) {
        if (!ParseValue(word, values.emplace_back()))
            return false;
    }
    return true;
}

class Attributes {
public:
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    /// True when the attribute was there and well formed.
    template <class T>
    bool Read(std::string_view name, T& value) const {
        const Entry* entry = Find(name);
        if (!entry)
            return false;
        const bool isWellFormed = ParseValue(entry->value, value);
        if (!isWellFormed)
            Reject(name);
        return isWellFormed;
    }
    template <class T>
    T Get(std::string_view name, T fallback) const {
        Read(name, fallback);
        return fallback;
    }
    /// As written; empty when absent.
    std::string_view Text(std::string_view name) const;
    /// Logs that the attribute's value makes no sense.
    void Reject(std::string_view name) const;

    /// `where` is "file:line".
    void Set(std::string_view name, std::string_view value, std::string where);
    void ReportUnread() const;

private:
    struct Entry {
        std::string name;
        std::string value;
        std::string where;
        mutable bool wasRead = false;
    };

    const Entry* Find(std::string_view name) const;

    std::vector<Entry> _entries;
};

} // namespace wf
