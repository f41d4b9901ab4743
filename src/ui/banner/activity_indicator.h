#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class ActivityIndicatorView;

/// A spinner that blocks all input. Calls do not nest: one `Hide` ends any number of `Show`s.
class IActivityIndicator {
public:
    virtual ~IActivityIndicator() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class ICloudSaveOverlayInputBlockerModifier {
public:
    virtual ~ICloudSaveOverlayInputBlockerModifier() = default;
    virtual void Show(bool show) = 0;
};

struct ActivityIndicatorServiceDeps {
    di::Lazy<ActivityIndicatorView> _lazyView;
};

class ActivityIndicatorService final : public IActivityIndicator,
                                       public ICloudSaveOverlayInputBlockerModifier,
                                       private ActivityIndicatorServiceDeps {
public:
    using Deps = ActivityIndicatorServiceDeps;
    explicit ActivityIndicatorService(Deps deps) : Deps(deps) {}

    void Show() override { Show(true); }
    void Hide() override { Show(false); }
    void Show(bool show) override;
};

}  // namespace homeroom
