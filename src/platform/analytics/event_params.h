// The named values that go with an analytics event, in the order in which they were written:
//
//     Main::Event().SendEvent("te_item_use", {{"stage_id", "12"}, {"count", 3}});
#pragma once

#include "engine/base/json_fwd.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wf {

struct EventParam;
using EventParams = std::vector<EventParam>;

struct EventParam {
    /// Present, with no value.
    EventParam(std::string key, std::nullptr_t) : name(std::move(key)) {}
    EventParam(std::string key, std::same_as<bool> auto flag) : name(std::move(key)), value(flag) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) EventParam(std::string key, Integer number)
        : name(std::move(key)), value(static_cast<int64_t>(number)) {}
    EventParam(std::string key, std::floating_point auto number)
        : name(std::move(key)), value(static_cast<double>(number)) {}
    EventParam(std::string key, std::string_view text) : name(std::move(key)), value(std::string(text)) {}
    EventParam(std::string key, EventParams nested) : name(std::move(key)), value(std::move(nested)) {}
    /// A list of maps.
    static EventParam List(std::string key, std::vector<EventParams> entries);

    std::string name;
    std::variant<std::monostate, bool, int64_t, double, std::string, EventParams, std::vector<EventParams>> value;
};

/// An object with a member for each parameter.
Json ToJson(const EventParams& params);

} // namespace wf
