#pragma once

#include <functional>

#include "platform/base/enum_names.h"

namespace homeroom::device {

class StandInControl;

enum class ReviewErrorCode { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2 };
ENUM_NAMES(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

/// The store's leave to show its rating dialog once.
struct ReviewInfo {
    int Token = 0;
};

/// The store's rating dialog: ask for a flow, then launch it.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;

    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) = 0;
    virtual void LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewErrorCode)> done) = 0;
};

/// Shows nothing, as a store does that has asked often enough.
class ReviewStandIn final : public IReviewManager {
public:
    explicit ReviewStandIn(StandInControl& control) : _control(control) {}

    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) override;
    void LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewErrorCode)> done) override;

private:
    StandInControl& _control;
    int _lastToken = 0;
};

}  // namespace homeroom::device
