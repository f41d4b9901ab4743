/*
 * Keeps one replaceable generation of subscriptions behind a single handle, and narrows an integer
 * stream to signals for one value.
 */
#include "extensions/reactive_extensions.h"

namespace homeroom {

rx::Disposable detail::Resubscribe(const rx::Observable<int>& signals,
                                   std::function<void(rx::CompositeDisposable& generation)> fill) {
    const rx::SerialDisposable current;
    const auto renew = [current, fill = std::move(fill)] {
        rx::CompositeDisposable generation;
        // Set before filling: this ends the previous generation first, and a signal raised during
        // `fill` can already end this one.
        current.Set(generation);
        fill(generation);
    };

    rx::CompositeDisposable handle;
    handle.Add(current);
    handle.Add(signals.Subscribe(renew));
    try {
        renew();
    } catch (...) {
        // The caller never gets the handle, so nobody else could end these subscriptions.
        handle.Dispose();
        throw;
    }
    return handle;
}

rx::Observable<Unit> ReactiveExtensions::ForIntAsUnitObservable(const rx::Observable<int>& source, int wanted) {
    return source.Where([wanted](int value) { return value == wanted; }).AsUnit();
}

}  // namespace homeroom
