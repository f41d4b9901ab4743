#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "core/promises/promise.h"

namespace homeroom {

namespace device {
class IReviewManager;
}

/// Has the store show its rating dialog inside the game.
class INativeInAppReviewService {
public:
    virtual ~INativeInAppReviewService() = default;

    /// Rejected, with the name of the store's error, if the dialog cannot be shown. A later request abandons this one.
    virtual Promise<> RequestReview() = 0;
};

struct NativeInAppReviewDeps {
    device::IReviewManager& _reviewManager;
    IDisposer& _disposer;
};

/// Requests a review flow, then launches it.
class NativeInAppReviewAndroid final : public INativeInAppReviewService, private NativeInAppReviewDeps {
public:
    using Deps = NativeInAppReviewDeps;
    explicit NativeInAppReviewAndroid(Deps deps) : Deps(deps) {}

    Promise<> RequestReview() override;

private:
    CustomLifecycle _request{_disposer};
};

/// An iPhone never says what became of a request, so the promise stays pending.
class NativeInAppReviewIos final : public INativeInAppReviewService, private NativeInAppReviewDeps {
public:
    using Deps = NativeInAppReviewDeps;
    explicit NativeInAppReviewIos(Deps deps) : Deps(deps) {}

    Promise<> RequestReview() override;
};

}  // namespace homeroom
