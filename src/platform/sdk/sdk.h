// What the vendors' libraries have in common: each is started once, and takes its time to come up.
#pragma once

#include "platform/services/stand_in.h"

namespace wf {

class Sdk {
public:
    virtual ~Sdk() = default;
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
};

/// Comes up in the next frame; told to fail or not to answer, it never does.
template <std::derived_from<Sdk> Interface>
class SdkStandIn : public Interface, protected StandIn {
public:
    explicit SdkStandIn(std::string name) : StandIn(std::move(name)) {}

    void Start() override {
        Record("Start");
        Answer([this](bool ok) { _isStarted |= ok; });
    }
    bool IsStarted() const override { return _isStarted; }

private:
    bool _isStarted = false;
};

// The ad, attribution and analytics services have their own headers under platform/ads and platform/analytics,
// and the store under platform/store.

} // namespace wf
