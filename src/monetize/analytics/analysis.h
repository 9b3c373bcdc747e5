// Sends one record to several analytics services at once, to each in its own form. Purchases and ad revenue are
// reported by themselves where the settings say so; named events are sent by their features.
#pragma once

#include "engine/base/enum_names.h"

#include <string_view>

namespace wf {

/// Flags. The two-letter members are the pairs.
enum class AnalysisType { Unknown, Singular, GameAnalytics, SG, Firebase, SF, GF, All };
WF_ENUM_NAMES(AnalysisType, Unknown, Singular, GameAnalytics, SG, Firebase, SF, GF, All);

struct AnalysisSettings {
    bool AutoSendADSRevenue = false;
    bool AutoSendIAPRevenue = false;
};

namespace Analysis {

void Initialize(AnalysisSettings settings);
/// `paramValue` may be empty.
void LogEvent(std::string_view eventName, std::string_view paramValue, AnalysisType analysisType);

} // namespace Analysis
} // namespace wf
