/*
 * Turns a reported call into one JSON object with its service and arguments, and appends it to the
 * log file as one line.
 */
#include "platform/analytics/analytics_log.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "platform/files.h"

namespace wf::AnalyticsLog {

void Append(std::string_view service, std::string_view call, const Json& args) {
    const Json line = {{"service", service}, {"call", call}, {"args", args}};
    // Making the text and writing it are both inside the try, so a failure in either costs that
    // one line and a warning, not the caller's work.
    try {
        Files::Append(Files::DataPath(kFileName), line.dump() + "\n");
    } catch (const std::exception& error) {
        Log::Warning("[AnalyticsLog] {}", error.what());
    }
}

} // namespace wf::AnalyticsLog
