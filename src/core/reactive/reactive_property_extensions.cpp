/*
 * Derives flag streams by filtering, mapping or pairing the latest values of their sources.
 * Nothing is stored here.
 */
#include "core/reactive/reactive_property_extensions.h"

namespace homeroom {
inline namespace ReactivePropertyExtensions {

rx::Observable<bool> IfTrue(const rx::Observable<bool>& bools) {
    // Repeats are kept: true, false, true gives two signals, not one.
    return bools.Where([](bool value) { return value; });
}

rx::Observable<bool> IfFalse(const rx::Observable<bool>& bools) {
    return bools.Where([](bool value) { return !value; });
}

rx::Observable<bool> Negate(const rx::Observable<bool>& source) {
    return source.Select([](bool value) { return !value; });
}

rx::Observable<bool> CombineUsingAnd(const rx::Observable<bool>& source, const rx::Observable<bool>& other) {
    // Pairs the newest value of each side: after true and false, a true from `other` turns the
    // result from false to true.
    return rx::CombineLatest(source, other).Select([](bool a, bool b) { return a && b; });
}

rx::Observable<bool> CombineUsingOr(const rx::Observable<bool>& source, const rx::Observable<bool>& other) {
    return rx::CombineLatest(source, other).Select([](bool a, bool b) { return a || b; });
}

}  // namespace ReactivePropertyExtensions
}  // namespace homeroom
