/*
 * Turns event parameters into JSON by visiting each value, calling itself for nested maps and
 * lists of maps.
 */
#include "platform/analytics/event_params.h"

#include "engine/base/json.h"

namespace wf {
namespace {

// The plain overload at the end takes bool, integer, double and string. It would match the nested
// types too, but an exact non-template overload is preferred.
struct ValueToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const EventParams& nested) const { return ToJson(nested); }
    Json operator()(const std::vector<EventParams>& entries) const {
        // Starts as an array so that an empty list is written as [] and not null; ToJson does the
        // same with an object.
        Json list = Json::array();
        for (const EventParams& entry : entries)
            list.push_back(ToJson(entry));
        return list;
    }
    Json operator()(const auto& plain) const { return plain; }
};

} // namespace

EventParam EventParam::List(std::string key, std::vector<EventParams> entries) {
    // No constructor takes a list of maps, so the parameter is made without a value first and
    // filled in after.
    EventParam param(std::move(key), nullptr);
    param.value = std::move(entries);
    return param;
}

Json ToJson(const EventParams& params) {
    Json object = Json::object();
    for (const EventParam& param : params)
        object[param.name] = std::visit(ValueToJson{}, param.value);
    return object;
}

} // namespace wf
