// The store's review sheet, behind an interface of our own. A provider asks the store for a ticket as soon as it is
// made; a review uses that ticket up, so every rating popup makes a new provider.
#pragma once

#include "engine/base/event.h"
#include "engine/base/handle.h"

#include <memory>

namespace wf {

class IReviewProvider {
public:
    virtual ~IReviewProvider() = default;
    virtual bool IsAvailable() const = 0;
    /// After every launch, however it went.
    Event<> OnSucceeded;
    /// After a launch that the store reported no error for.
    Event<> OnFlowNormally;
    virtual void RequestReview() = 0;
};

class AndroidReviewProvider final : public IReviewProvider, public Object {
public:
    AndroidReviewProvider();
    bool IsAvailable() const override { return _hasReviewInfo; }
    void RequestReview() override;

private:
    bool _hasReviewInfo = false;
};

} // namespace wf
