/*
 * Both calls are recorded and share one kind of answer: the reply gets an empty string on success
 * and "PlayStoreNotFound" on failure.
 */
#include "platform/device/in_app_review.h"

namespace wf {
namespace {

auto ErrorOf(InAppReview::Reply reply) {
    return [reply = std::move(reply)](bool ok) { reply(ok ? "" : "PlayStoreNotFound"); };
}

} // namespace

void InAppReviewStandIn::RequestReviewFlow(Reply reply) {
    Record("RequestReviewFlow");
    Answer(ErrorOf(std::move(reply)));
}

void InAppReviewStandIn::LaunchReviewFlow(Reply reply) {
    Record("LaunchReviewFlow");
    Answer(ErrorOf(std::move(reply)));
}

} // namespace wf
