/*
 * Checks helpers that connect streams, collections and optionals, with attention to what is
 * reported on subscription and what stops when a scope or handle ends. Record collects the values
 * of a stream, and Watch keeps a list of the entries whose subscriptions are alive. Both kinds of
 * subscription can be tied to the fixture's scope, which is disposed at the latest when the
 * fixture is destroyed.
 */
#include <gmock/gmock.h>

#include "extensions/optional_extensions.h"
#include "extensions/reactive_extensions.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

class StreamExtensions : public testing::Test {
protected:
    // Members are destroyed in reverse order, so _watched would go before _scope. Disposing here
    // lets the handles from Watch erase their entries while the list still exists.
    ~StreamExtensions() override { _scope.Dispose(); }

    template <class T>
    std::shared_ptr<std::vector<T>> Record(const rx::Observable<T>& source) {
        // The subscription shares ownership of the list, so values can still arrive after the
        // caller has dropped its pointer.
        auto values = std::make_shared<std::vector<T>>();
        source.Subscribe([values](const T& value) { values->push_back(value); }).AddTo(_scope);
        return values;
    }

    rx::Disposable Watch(int entry) {
        _watched.push_back(entry);
        // Erases one occurrence of the entry, which must still be in the list when the handle is
        // disposed.
        return rx::Disposable::Create([this, entry] { _watched.erase(std::ranges::find(_watched, entry)); });
    }

    rx::CompositeDisposable _scope;
    std::vector<int> _watched;
};

TEST_F(StreamExtensions, APersistenceReportsOnlyChangesWhileItsScopeLasts) {
    std::vector<int> written;
    const auto property = GetReactivePersistence(5, [&](int value) { written.push_back(value); }, _scope);

    for (const int value : {5, 7, 7}) {
        property.SetValue(value);
    }
    _scope.Dispose();
    property.SetValue(9);

    // Setting 5 again and repeating 7 change nothing, so they are not written. The 9 comes after
    // the scope has ended: the property takes it, but it is not written.
    EXPECT_THAT(written, ElementsAre(7));
    EXPECT_EQ(property.Value(), 9);
}

TEST_F(StreamExtensions, EveryEntryHasOneSubscriptionUntilTheHandleEnds) {
    const rx::Collection<std::shared_ptr<int>> entries;
    entries.Add(std::make_shared<int>(1));
    // The entries are shared pointers, but the callback receives the value they point to. Entries
    // already present are subscribed at once.
    const auto handle = SubscribeForEachEntry(entries, [&](int& entry) { return Watch(entry); });
    EXPECT_THAT(_watched, ElementsAre(1));

    entries.Add(std::make_shared<int>(2));
    EXPECT_THAT(_watched, ElementsAre(1, 2));
    entries.RemoveAt(0);
    EXPECT_THAT(_watched, ElementsAre(2));

    // Ends the remaining entry's subscription and also stops watching for additions, so 3 is not
    // picked up.
    handle.Dispose();
    entries.Add(std::make_shared<int>(3));
    EXPECT_THAT(_watched, IsEmpty());
}

TEST_F(StreamExtensions, AnEntryMayChangeTheCollectionWhileItIsSubscribed) {
    const rx::Collection<int> entries;
    for (const int entry : {1, 2, 3}) {
        entries.Add(entry);
    }

    SubscribeForEachEntry(entries, [&](int entry) {
        // Removes 2 before its turn, while the existing entries are still being walked. It must
        // then be left out, without disturbing 3.
        if (entry == 1) entries.Remove(2);
        return Watch(entry);
    }).AddTo(_scope);

    EXPECT_THAT(_watched, UnorderedElementsAre(1, 3));
}

TEST_F(StreamExtensions, APublishedAmountAndADummyReplayNothingAtFirst) {
    const rx::Subject<> pauses;
    const auto amounts = Record(ToPublishedAmount(pauses, _scope));
    const rx::ReadOnlyProperty<bool> dummy = DummyReadOnlyReactiveProperty(true);

    pauses.OnNext();
    pauses.OnNext();

    EXPECT_THAT(*amounts, ElementsAre(1, 2));
    EXPECT_TRUE(dummy.Value());
    // The property has a value but does not replay it to a new subscriber.
    EXPECT_THAT(*Record(dummy), IsEmpty());
}

TEST_F(StreamExtensions, AConvertedDictionaryFollowsAdditionsAndRemovals) {
    const rx::Dictionary<int, int> source;
    source.Add(1, 5);
    const auto converted = CreateConvertedReactiveDictionary(
        source, [](int key) { return key + 10; }, [](int value) { return std::to_string(value); }, _scope);
    EXPECT_EQ(converted.At(11), "5");

    source.Add(2, 6);
    source.Remove(1);
    // Additions and removals are carried over but a replacement is not, so key 12 keeps the "6" it
    // was added with.
    source.Set(2, 7);

    EXPECT_EQ(converted.Count(), 1);
    EXPECT_EQ(converted.At(12), "6");
}

TEST_F(StreamExtensions, ItemsPassOnlyWithAllTheirDerivedValues) {
    const auto half = [](int n) { return n % 2 == 0 ? std::optional(n / 2) : std::nullopt; };
    const auto third = [](int n) { return n % 3 == 0 ? std::optional(n / 3) : std::nullopt; };
    const rx::Subject<int> numbers;
    const auto halves = Record(WhereIsPresent(numbers, half));

    numbers.OnNext(3);
    numbers.OnNext(4);

    EXPECT_THAT(*halves, ElementsAre(std::tuple(4, 2)));
    // 2 has no third and 3 has no half, so only 6 passes, with its derived values in the order of
    // the functions.
    EXPECT_THAT(WhereArePresent(std::vector{2, 3, 6}, half, third), ElementsAre(std::tuple(6, 3, 2)));
}

TEST(OptionalExtensions, AnEmptyOptionalThrowsWithTheMessage) {
    // The message function runs only for an empty optional. Here it would throw.
    EXPECT_EQ(ValueOrThrow(std::optional(3), []() -> std::string { throw Exception("asked too early"); }), 3);
    EXPECT_THAT([] { ValueOrThrow(std::optional<int>(), "no teacher"); },
                ThrowsMessage<ArgumentOutOfRangeException>(StrEq("Empty optional accessed: no teacher")));
}

}  // namespace
}  // namespace homeroom
