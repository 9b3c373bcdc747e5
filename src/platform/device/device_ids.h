// The two ids by which advertisers know a phone.
#pragma once

#include "platform/services/stand_in.h"

namespace wf {

class DeviceIds {
public:
    struct Reply {
        std::string id;
        /// Empty on success.
        std::string error;
    };
    using Callback = std::function<void(Reply)>;

    virtual ~DeviceIds() = default;
    /// Both answer on the main thread.
    virtual void RequestAppSetId(Callback callback) = 0;
    virtual void RequestAdvertisingId(Callback callback) = 0;
};

/// Gives every installation the same made-up ids, which therefore tell nothing about the machine.
class DeviceIdsStandIn : public DeviceIds, StandIn {
public:
    DeviceIdsStandIn() : StandIn("ids") {}
    void RequestAppSetId(Callback callback) override;
    void RequestAdvertisingId(Callback callback) override;

private:
    void AnswerWith(std::string id, Callback callback);
};

} // namespace wf
