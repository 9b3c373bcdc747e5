/*
 * Turns the store's answers into one flag and two events: the constructor's request sets the flag,
 * and RequestReview spends it on a launch.
 */
#include "lobby/review/review_provider.h"

#include "engine/base/log.h"
#include "platform/device/in_app_review.h"

namespace wf {

AndroidReviewProvider::AndroidReviewProvider() {
    // The callback holds a Handle because the provider may be gone before the store answers.
    Services::Get<InAppReview>().RequestReviewFlow([self = Handle(this)](const std::string& error) {
        if (!self)
            return;
        if (!error.empty())
            return Log::Warning("Review flow request failed: {}", error);
        self->_hasReviewInfo = true;
    });
}

void AndroidReviewProvider::RequestReview() {
    // The flag is cleared before the launch, so a second call only logs an error.
    if (!std::exchange(_hasReviewInfo, false))
        return Log::Error("Review is not available.");
    Services::Get<InAppReview>().LaunchReviewFlow([self = Handle(this)](const std::string& error) {
        if (!self)
            return;
        self->OnSucceeded();
        if (error.empty())
            self->OnFlowNormally();
    });
}

} // namespace wf
