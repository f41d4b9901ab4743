/*
 * Ties a refillable set of disposables to a parent's lifetime. The constructor hands the set to
 * the parent, whose end closes it for good, while a reset only empties it. In builds that trace,
 * one label dictionary and one running count serve all lifecycles.
 */
#include "core/lifetime/custom_lifecycle.h"

#include "core/lifetime/disposer.h"
#include "extensions/source_label.h"
#include "platform/base/info_log.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

#if defined(DEBUG_LEAKS) || defined(DEBUG_CUSTOM_LIFECYCLES)
constexpr bool TraceLifecycles = true;
#else
constexpr bool TraceLifecycles = false;
#endif

// A count that keeps growing, and labels that never end, show where lifecycles leak.
void Trace(IDisposer& parent, const std::source_location& origin) {
    static StackTraceExtensions::LabelDictionary labels;
    static int alive = 0;
    const auto label = StackTraceExtensions::GetName(origin, "CustomLifecycle", labels);
    const auto report = [label](std::string_view event, int change) {
        info_log::Write(text::Format("{0} {1}. CustomLifecycle ChildCount: {2}", label, event, alive += change));
    };
    report("began", 1);
    // The count falls when the parent ends, so `Reset` leaves it unchanged.
    OnDisposal(parent, [report] { report("ended", -1); });
}

}  // namespace

CustomLifecycle::CustomLifecycle(IDisposer& parent, std::source_location origin) {
    parent.Add(_items);
    if (TraceLifecycles) Trace(parent, origin);
}

void CustomLifecycle::Add(rx::Disposable disposable) {
    _items.Add(std::move(disposable));
}

void CustomLifecycle::Reset() {
    // `Clear` keeps the composite open. After `Dispose` it would end each later addition at once.
    _items.Clear();
}

}  // namespace homeroom
