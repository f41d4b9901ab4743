/*
 * Drives weighted draws, lazy values, optional helpers and reactive collections with fixed input
 * and compares exact results. Chance and failure are scripted: a settable hit stands in for
 * randomness, and a shared call counter decides when a computation throws. The reactive tests
 * start recording before they change anything, so each recorded list holds the whole history,
 * including what arrives on subscription.
 */
#include "core/random/random_generator.h"
#include "core/reactive/reactive_property_extensions.h"
#include "core/reactive/reactive_sequences.h"
#include "core/values/lazy.h"
#include "core/values/optional.h"
#include "platform/rx/property.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using testing::ElementsAre;

struct FixedHit final : IRandomRangeProvider {
    // Ignores the bounds, so a test can also supply a hit beyond the total weight.
    int Range(int, int) override { return Hit; }
    int Hit = 1;
};

TEST(RandomGenerator, GivesEachOutcomeItsShareOfTheHits) {
    FixedHit provider;
    RandomGenerator<char> generator(provider);
    const auto draws = [&](int count) {
        std::string drawn;
        for (provider.Hit = 1; provider.Hit <= count; ++provider.Hit) {
            drawn += generator.GetRandom();
        }
        return drawn;
    };
    // The weights claim hits 1, none, 2 to 4 and 5 to 6 in order of adding. A repeated item keeps
    // both its shares.
    for (const auto& [item, weight] : {std::pair('A', 1), {'B', 0}, {'C', 3}, {'A', 2}}) {
        generator.AddOutcome(item, weight);
    }
    EXPECT_THROW(generator.AddOutcome('D', -1), InvalidOperationException);
    // The total is 6 by now, so the sum would be exactly INT_MAX. That still fits an int, yet it
    // is refused.
    EXPECT_THROW(generator.AddOutcome('D', INT_MAX - 6), InvalidOperationException);
    EXPECT_EQ(draws(6), "ACCCAA");

    generator.RemoveOutcome('A');
    EXPECT_EQ(draws(3), "CCC");
    // Removing A dropped both its shares and moved C down to 1 to 3. B has no weight but stays
    // listed, with an empty range.
    EXPECT_THAT([&] { draws(4); },
                testing::ThrowsMessage<InvalidOperationException>(testing::StrEq(
                    "Hit: 1 <= 4 <= 3 with possible Outcomes: [Item: B, Range: 1...0, Item: C, Range: 1...3]")));
    generator.RemoveOutcomes(std::vector{'C'});
    EXPECT_THROW(draws(1), InvalidOperationException);
}

TEST(Lazy, ComputesOnceAndTriesAgainAfterAFailure) {
    int calls = 0;
    // The counter rises before the throw, so call 1 fails and call 2 returns 2. The parameter pack
    // lets one lambda serve with and without a key.
    const auto failsFirst = [&](auto...) { return ++calls == 1 ? throw Exception() : calls; };
    const Lazy<int> lazy(failsFirst);
    EXPECT_THROW(lazy.Value(), Exception);
    lazy.Initialize();
    EXPECT_EQ(lazy.Value(), 2);

    // The counter goes on from 2, so the keys get 3 and 4, and the second 'a' repeats its stored
    // 3.
    const LazyDictionary<char, int> dictionary(failsFirst);
    EXPECT_THAT((std::array{dictionary['a'], dictionary['b'], dictionary['a']}), ElementsAre(3, 4, 3));
}

TEST(Optional, MapsOnlyWhatIsPresent) {
    const auto half = [](int number) { return number % 2 == 0 ? std::optional(number / 2) : std::nullopt; };
    EXPECT_EQ(Optional::SelectMany(std::optional(4), half), 2);
    EXPECT_EQ(Optional::SelectMany(std::optional(3), half), std::nullopt);
    EXPECT_EQ(Optional::Select(std::optional<int>(), std::negate()), std::nullopt);
    // A present zero counts as a value, so the throwing fallback is not called.
    EXPECT_EQ(Optional::ValueOr(std::optional(0), []() -> int { throw Exception(); }), 0);
}

using ReactiveTest = ScopeTest;

TEST_F(ReactiveTest, FlagsCombineOnceEverySourceHasAValue) {
    const rx::Property<bool> first(true);
    const rx::Subject<bool> second;
    const auto& all = Record(CombineUsingAnd(first, second, first));
    const auto& any = Record(CombineUsingOr(Negate(first), second));
    const auto& merged = Record(MergeAsUnit(first, second));
    const auto& combined = Record(CombineAsUnit(first, second));
    second.OnNext(false);
    second.OnNext(true);
    EXPECT_THAT(all, ElementsAre(false, true));
    EXPECT_THAT(any, ElementsAre(false, true));
    // Merging passes on the property's initial value plus two flags, while combining waits until
    // both sources have a value.
    EXPECT_EQ(merged.size(), 3);
    EXPECT_EQ(combined.size(), 2);
}

TEST_F(ReactiveTest, AStackMatchesExactTypesAndReportsAfterEachChange) {
    const ArgumentException base;
    const ArgumentOutOfRangeException derived;
    ReactiveStack<const Exception*> stack;
    const auto& counts = Record(stack.ObserveCountChanged());
    const auto& contains = Record(stack.ObserveContains<ArgumentException>());
    stack.Push(&derived);
    stack.Push(&base);
    EXPECT_THAT(std::vector(stack.begin(), stack.end()), ElementsAre(&base, &derived));
    EXPECT_EQ(stack.Pop(), &base);
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 1));
    // The derived exception does not count as a match, and the unchanged false is reported again
    // after its push.
    EXPECT_THAT(contains, ElementsAre(false, false, true, false));
}

TEST_F(ReactiveTest, AQueueCanBeEmptiedFromItsOwnNotification) {
    ReactiveQueue<int> queue;
    const auto& removed = Record(queue.ObserveRemove());
    const auto& holdsTwo = Record(queue.ObserveContains([](int entry) { return entry == 2; }));
    queue.Enqueue(1);
    queue.Enqueue(2);
    // Without Take(1) the nested removal would call Dequeue once more on an empty queue, which
    // throws.
    queue.ObserveRemove().Take(1).Subscribe([&] { queue.Dequeue(); }).AddTo(_disposer);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_THROW(queue.Dequeue(), InvalidOperationException);
    EXPECT_THAT(removed, ElementsAre(1, 2));
    EXPECT_THAT(holdsTwo, ElementsAre(false, false, true, true, false));
}

}  // namespace
}  // namespace homeroom
