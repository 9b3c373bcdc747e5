// The cloud back-end's realtime database, as far as the web offer wall needs it: the reward records that the wall's
// server writes, looked up by one child's value. The answer comes on the main thread.
#pragma once

#include "platform/services/stand_in.h"

#include <map>
#include <vector>

namespace wf {

class RewardDatabase {
public:
    struct Reply {
        /// Set when the query failed or was cancelled.
        std::string error;
        /// Each entry's children, as texts.
        std::vector<std::map<std::string, std::string>> entries;
    };

    virtual ~RewardDatabase() = default;
    /// Reads once the entries of `node` whose child `child` equals `value`.
    virtual void QueryEqualTo(const std::string& endpoint, const std::string& node, const std::string& child,
                              const std::string& value, std::function<void(Reply)> onAnswer) = 0;
};

/// The records are the file "rewards.json" in the data folder: {"rewards": [{"ad_id": "...", "rewarded": true}]}.
/// Told "ok", it finds a reward for every id; "fail", the query fails; "never", it does not answer.
class RewardDatabaseStandIn : public RewardDatabase, StandIn {
public:
    static constexpr std::string_view kFileName = "rewards.json";

    RewardDatabaseStandIn() : StandIn("rewards") {}
    void QueryEqualTo(const std::string& endpoint, const std::string& node, const std::string& child,
                      const std::string& value, std::function<void(Reply)> onAnswer) override;
};

} // namespace wf
