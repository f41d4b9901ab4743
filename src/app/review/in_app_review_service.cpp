/*
 * Turns the review manager's callbacks into promises and builds each platform's request from them.
 * Android chains two steps, fetching a review info and launching the dialog with it, while iOS
 * makes only the first call.
 */
#include "app/review/in_app_review_service.h"

#include "platform/device/review.h"

namespace homeroom {
namespace {

// On an error the value is dropped and the promise is rejected with the code's name.
template <class T>
void Settle(const Resolver<T>& resolver, device::ReviewErrorCode code, T value) {
    if (code == device::ReviewErrorCode::NoError) return resolver.Resolve(value);
    resolver.Reject(MakeError(ToString(code)));
}

Promise<device::ReviewInfo> RequestFlow(device::IReviewManager& manager) {
    return Promise<device::ReviewInfo>::Create([&](const auto& resolver) {
        // The resolver is captured by copy, as the callback may run after `Create` has returned.
        manager.RequestReviewFlow(
            [resolver](device::ReviewErrorCode code, device::ReviewInfo info) { Settle(resolver, code, info); });
    });
}

Promise<> LaunchFlow(device::IReviewManager& manager, device::ReviewInfo info) {
    return Promise<>::Create([&](const auto& resolver) {
        manager.LaunchReviewFlow(info, [resolver](device::ReviewErrorCode code) { Settle(resolver, code, Unit{}); });
    });
}

}  // namespace

Promise<> NativeInAppReviewAndroid::RequestReview() {
    // Gives up the previous request before the new one is tied to the same lifecycle. Both steps
    // are tied to it, so a reset between them also keeps the old dialog from being launched.
    _request.Reset();
    return RequestFlow(_reviewManager).TiedTo(_request).ThenContinueWith([this](device::ReviewInfo info) {
        return LaunchFlow(_reviewManager, info).TiedTo(_request);
    });
}

Promise<> NativeInAppReviewIos::RequestReview() {
    RequestFlow(_reviewManager);
    // This promise has no link to the flow above, whose result is dropped. Nothing settles it, so
    // callers must not make further work wait for it.
    return Resolver<>().GetPromise();
}

}  // namespace homeroom
