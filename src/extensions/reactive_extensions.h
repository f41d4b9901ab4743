#pragma once

#include <functional>

#include "platform/rx/collection.h"
#include "platform/rx/property.h"

namespace homeroom {

namespace detail {

/// Fills a new generation of subscriptions now and on every signal, after ending the one before.
rx::Disposable Resubscribe(const rx::Observable<int>& signals,
                           std::function<void(rx::CompositeDisposable& generation)> fill);

}  // namespace detail

inline namespace ReactiveExtensions {

/// A property that tells `onValueUpdate` every value after the first, before any other subscriber hears of it.
/// Where that would only assign a field, use `rx::Persisted(field, disposer)`.
template <class T, class Callback>
rx::Property<T> GetReactivePersistence(T defaultValue, Callback onValueUpdate, IDisposer& disposer) {
    rx::Property<T> property(std::move(defaultValue));
    property.Skip(1).Subscribe(std::move(onValueUpdate)).AddTo(disposer);
    return property;
}

/// Holds one subscription for each entry, and makes them all anew whenever the count changes.
/// For a collection of pointers, `entrySubscription` may take the pointer or a reference to the object.
template <class T, class Subscriber>
[[nodiscard]] rx::Disposable SubscribeForEachEntry(const rx::ReadOnlyCollection<T>& collection,
                                                   Subscriber entrySubscription) {
    return detail::Resubscribe(collection.ObserveCountChanged(), [=](rx::CompositeDisposable& generation) {
        for (const T& entry : collection.Snapshot()) {
            if (generation.IsDisposed()) return;
            if constexpr (std::invocable<const Subscriber&, const T&>) {
                generation.Add(entrySubscription(entry));
            } else {
                generation.Add(entrySubscription(*entry));
            }
        }
    });
}

/// The entries that the collection holds at subscription, then each one that is added.
template <class T>
rx::Observable<T> ObserveEntries(const rx::ReadOnlyCollection<T>& collection) {
    return rx::Create<T>([collection](const rx::Observer<T>& observer) {
        const auto present = collection.Snapshot();
        const auto additions = collection.ObserveAdd().Subscribe(
            [observer](const rx::CollectionEvent<T>& added) { observer.OnNext(added.Value); });
        for (const T& entry : present) {
            observer.OnNext(entry);
        }
        return additions;
    });
}

/// How many items `source` has emitted. Before the first it reads 0 and replays nothing.
template <class T>
rx::ReadOnlyProperty<int> ToPublishedAmount(const rx::Observable<T>& source, IDisposer& disposer) {
    return source.Scan(0, [](int count, const T&) { return count + 1; }).ToReadOnlyProperty(disposer);
}

/// A converted copy that follows the additions and removals of `source`, but not its replacements or resets.
template <class K, class V, class KeySelector, class ValueSelector>
auto CreateConvertedReactiveDictionary(const rx::ReadOnlyDictionary<K, V>& source, KeySelector keySelector,
                                       ValueSelector valueSelector, IDisposer& disposer) {
    using Entry = rx::DictionaryEntry<K, V>;
    const rx::Dictionary<std::decay_t<std::invoke_result_t<KeySelector, K>>,
                         std::decay_t<std::invoke_result_t<ValueSelector, V>>>
        result;
    const auto add = [=](const Entry& entry) { result.Add(keySelector(entry.Key), valueSelector(entry.Value)); };
    for (const Entry& entry : source) {
        add(entry);
    }
    source.ObserveAdd().Subscribe(add).AddTo(disposer);
    source.ObserveRemove()
        .Subscribe([=](const Entry& entry) { result.Remove(keySelector(entry.Key)); })
        .AddTo(disposer);
    return result;
}

/// A signal for each item that equals `wanted`.
rx::Observable<Unit> ForIntAsUnitObservable(const rx::Observable<int>& source, int wanted);

}  // namespace ReactiveExtensions

/// Reads as a fixed value and tells its subscribers nothing, not even that value.
template <class T>
class DummyReadOnlyReactiveProperty final : public rx::ReadOnlyProperty<T> {
public:
    explicit DummyReadOnlyReactiveProperty(T value) : rx::ReadOnlyProperty<T>(std::move(value), false) {}
};

}  // namespace homeroom
