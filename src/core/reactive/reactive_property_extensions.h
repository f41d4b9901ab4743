#pragma once

#include "platform/rx/observable.h"

namespace homeroom {

/// Conditions over streams of flags, and signals that ignore the values.
inline namespace ReactivePropertyExtensions {

rx::Observable<bool> IfTrue(const rx::Observable<bool>& bools);
rx::Observable<bool> IfFalse(const rx::Observable<bool>& bools);
rx::Observable<bool> Negate(const rx::Observable<bool>& source);

/// These emit at every value of any source, changed or not, once all have had one.
rx::Observable<bool> CombineUsingAnd(const rx::Observable<bool>& source, const rx::Observable<bool>& other);
rx::Observable<bool> CombineUsingOr(const rx::Observable<bool>& source, const rx::Observable<bool>& other);

template <class... More>
rx::Observable<bool> CombineUsingAnd(const rx::Observable<bool>& source, const rx::Observable<bool>& second,
                                     const rx::Observable<bool>& third, const More&... more) {
    return CombineUsingAnd(CombineUsingAnd(source, second), third, more...);
}

template <class... More>
rx::Observable<bool> CombineUsingOr(const rx::Observable<bool>& source, const rx::Observable<bool>& second,
                                    const rx::Observable<bool>& third, const More&... more) {
    return CombineUsingOr(CombineUsingOr(source, second), third, more...);
}

/// For a stream of pointers or optionals.
template <class T>
rx::Observable<T> IfNotNull(const rx::Observable<T>& elements) {
    return elements.Where([](const T& element) { return static_cast<bool>(element); });
}

/// One signal for every value of any source.
template <class... Ts>
rx::Observable<> MergeAsUnit(const rx::Observable<Ts>&... sources) {
    return rx::Merge(sources.AsUnit()...);
}

/// One signal for every value of any source, once all have had one.
template <class... Ts>
rx::Observable<> CombineAsUnit(const rx::Observable<Ts>&... sources) {
    return rx::CombineLatest(sources.AsUnit()...).AsUnit();
}

}  // namespace ReactivePropertyExtensions
}  // namespace homeroom
