// The store's own sheet on which a player rates the game without leaving it. The store decides whether it shows.
#pragma once

#include "platform/services/stand_in.h"

#include <functional>
#include <string>

namespace wf {

class InAppReview {
public:
    /// The error's name, empty for none.
    using Reply = std::function<void(const std::string& error)>;

    virtual ~InAppReview() = default;
    /// Asks for a ticket to show the sheet once.
    virtual void RequestReviewFlow(Reply reply) = 0;
    /// Shows the sheet, and answers when the player is done with it.
    virtual void LaunchReviewFlow(Reply reply) = 0;
};

/// Shows nothing, notes each call, and answers as it is told to.
class InAppReviewStandIn : public InAppReview, StandIn {
public:
    InAppReviewStandIn() : StandIn("review") {}
    void RequestReviewFlow(Reply reply) override;
    void LaunchReviewFlow(Reply reply) override;
};

} // namespace wf
