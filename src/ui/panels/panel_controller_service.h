#pragma once

#include <functional>

#include "platform/rx/observable.h"

namespace homeroom {

/// How a feature opens and closes its panel. The view is made on first use. Bound by `BindPanel`.
template <class TView>
class IPanelControllerService {
public:
    /// Callbacks take a `TView&`.
    using ViewStream = rx::Observable<std::reference_wrapper<TView>>;

    virtual ~IPanelControllerService() = default;

    virtual TView& View() = 0;
    /// The view once it has been made; at once for a late subscriber.
    virtual ViewStream ViewInitialized() const = 0;

    virtual void Open() = 0;
    virtual ViewStream OnOpened() const = 0;
    virtual void Close() = 0;
    /// Only for `Close` and the panel's own close controls. A panel that another one replaces hears nothing here.
    virtual rx::Observable<> OnClosed() const = 0;

    /// Emptied by every `Open` and `Close`.
    virtual IDisposer& VisibilityLifecycle() = 0;
};

}  // namespace homeroom
