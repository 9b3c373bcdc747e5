// Two general value types for data files.
#pragma once

#include "engine/base/random.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace wf {

/// The whole numbers from Min to Max, both included.
struct Range {
    uint8_t Min = 0;
    uint8_t Max = 0;

    // Zero never belongs to a valid range. The default 0 to 0 is empty, while 0 to 5 is neither
    // valid nor empty.
    bool IsValid() const { return 1 <= Min && Min <= Max; }
    bool IsEmpty() const { return Min == 0 && Max == 0; }
    int Size() const { return IsValid() ? Max - Min + 1 : 0; }
    bool Contains(int value) const { return IsValid() && Min <= value && value <= Max; }
    // The ends count: 1-3 and 3-5 overlap, 1-3 and 4-6 do not.
    bool Overlaps(Range other) const { return IsValid() && other.IsValid() && Max >= other.Min && other.Max >= Min; }
    // Both ends are lowered: 3-8 with a limit of 5 gives 3-5, and with a limit of 2 gives 2-2. A
    // limit of 0 gives the empty range.
    Range ClampToMax(uint8_t limit) const {
        return IsValid() ? Range{std::min(Min, limit), std::min(Max, limit)} : *this;
    }
    int GetRandomValue() const {
        if (!IsValid())
            throw std::logic_error(fmt::format(
                "유효하지 않은 범위입니다: Min={}, Max={}. Min과 Max는 0보다 크고 Min <= Max여야 합니다.", Min, Max));
        // The sum is an int, so a Max of 255 gives 256 and does not wrap to 0.
        return Random::Game().Range(Min, Max + 1);
    }
    std::string ToString() const {
        if (IsEmpty())
            return "Empty";
        return Min == Max ? std::to_string(Min) : fmt::format("{}-{}", Min, Max);
    }
    bool operator==(const Range&) const = default;
};

/// A map kept as two lists of the same length.
template <class Key, class Value>
struct DictionaryKeyValue {
    std::vector<Key> keys;
    std::vector<Value> values;

    DictionaryKeyValue() = default;
    explicit DictionaryKeyValue(const std::map<Key, Value>& map) {
        for (const auto& [key, value] : map) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    /// Of equal keys the later wins.
    std::map<Key, Value> ToDictionary() const {
        std::map<Key, Value> map;
        // Throws std::out_of_range when there are fewer values than keys; surplus values are
        // ignored.
        for (size_t i = 0; i < keys.size(); ++i)
            map.insert_or_assign(keys[i], values.at(i));
        return map;
    }
};

} // namespace wf
