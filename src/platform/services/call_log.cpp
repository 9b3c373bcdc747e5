/*
 * Keeps the recorded calls in one list, which Take hands over and empties; once disabled,
 * recording stays off.
 */
#include "platform/services/call_log.h"

#include "engine/base/json.h"

namespace wf::CallLog {
namespace {

bool gEnabled = true;
Json gCalls = Json::array();

} // namespace

void Record(std::string_view service, std::string_view call) {
    Record(service, call, Json::object());
}

void Record(std::string_view service, std::string_view call, const Json& args) {
    if (gEnabled)
        gCalls.push_back({{"service", service}, {"call", call}, {"args", args}});
}

Json Take() {
    // Leaves a new empty array behind, so Take returns an array even when nothing was recorded.
    return std::exchange(gCalls, Json::array());
}

void Disable() {
    gEnabled = false;
}

} // namespace wf::CallLog
