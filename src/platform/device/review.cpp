/*
 * Answers both steps of the rating flow through the control's `Later`, and looks at whether the
 * service is failing when the answer is given, not when it is asked for.
 */
#include "platform/device/review.h"

#include "platform/device/stand_in_control.h"

namespace homeroom::device {

void ReviewStandIn::RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) {
    _control.Later([this, done = std::move(done)] {
        if (_control.IsFailing(Service::Review)) return done(ReviewErrorCode::ErrorRequestingFlow, {});
        // Incremented before use, so the first token is 1 and 0 still marks a `ReviewInfo` that
        // was never granted.
        done(ReviewErrorCode::NoError, {++_lastToken});
    });
}

void ReviewStandIn::LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewErrorCode)> done) {
    _control.Later([this, info, done = std::move(done)] {
        if (info.Token == 0 || _control.IsFailing(Service::Review)) return done(ReviewErrorCode::ErrorLaunchingFlow);
        _control.Note("review: shown");
        done(ReviewErrorCode::NoError);
    });
}

}  // namespace homeroom::device
