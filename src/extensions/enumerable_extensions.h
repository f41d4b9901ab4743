/*
 * Searches, picks, sorts and combines the elements of ranges, finishing the work before it
 * returns, so no result is a lazy view. `FirstOrThrow`, `MaxObj` and `MinObj` return what the
 * iterator yields if the range is borrowed, as an lvalue container is; such a reference is good
 * only as long as the element it points to. Elements are otherwise returned as copies. The
 * lockstep functions share one walker, and the two extremes share one scan.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/errors.h"

namespace homeroom {

namespace detail {

/// An element of the range: a reference where the range outlives the call, otherwise a copy.
template <class R>
using ElementOf = std::conditional_t<std::ranges::borrowed_range<R>, std::ranges::range_reference_t<R>,
                                     std::ranges::range_value_t<R>>;

// Scans with the best element so far in `choice`, which stays only while `keeps(its key, next
// key)` holds. The comparisons that `MaxObj` and `MinObj` pass are strict, so a tie moves on: keys
// 3, 5, 5 with `std::greater` end at the second 5. The range must be multi-pass, because `choice`
// is read again after `next` has advanced.
template <class R, class Selector, class Keeps>
ElementOf<R> Extreme(R&& source, Selector selector, Keeps keeps) {
    auto choice = std::ranges::begin(source);
    if (choice == std::ranges::end(source)) throw InvalidOperationException("Sequence contains no elements");
    for (auto next = std::next(choice); next != std::ranges::end(source); ++next) {
        if (!keeps(std::invoke(selector, *choice), std::invoke(selector, *next))) choice = next;
    }
    return *choice;
}

// Calls `action` with the elements at the same position of each range. The ends are tested before
// anything is read, so lengths 3 and 5 give three calls, and an empty range gives none. It needs
// at least one range, since the condition over no ranges is always true.
template <class Action, class... Ranges>
void WalkInLockstep(Action action, Ranges&... ranges) {
    const auto walk = [&](auto... positions) {
        for (; ((positions != std::ranges::end(ranges)) && ...); (++positions, ...)) {
            action(*positions...);
        }
    };
    walk(std::ranges::begin(ranges)...);
}

}  // namespace detail

/// What <algorithm> and <ranges> do not already say in one call. Selectors may be pointers to members.
inline namespace EnumerableExtensions {

template <std::ranges::input_range R, class Predicate>
std::optional<std::ranges::range_value_t<R>> FirstOrEmpty(R&& source, Predicate selector) {
    for (auto&& element : source) {
        if (std::invoke(selector, element)) return element;
    }
    return std::nullopt;
}

template <std::ranges::input_range R>
std::optional<std::ranges::range_value_t<R>> FirstOrEmpty(R&& source) {
    return FirstOrEmpty(source, [](const auto&) { return true; });
}

// Runs to the end and asks the selector once per element, in order, which `RandomOrEmpty` relies
// on for its draws. `emplace` builds the value anew, so the element type need not be assignable.
template <std::ranges::input_range R, class Predicate>
std::optional<std::ranges::range_value_t<R>> LastOrEmpty(R&& source, Predicate selector) {
    std::optional<std::ranges::range_value_t<R>> last;
    for (auto&& element : source) {
        if (std::invoke(selector, element)) last.emplace(element);
    }
    return last;
}

/// Picks uniformly in a single pass, drawing once per element from the shared generator.
template <std::ranges::input_range R, class Generator>
std::optional<std::ranges::range_value_t<R>> RandomOrEmpty(R&& source, Generator& random) {
    int count = 0;
    // The last element whose draw is 0 is kept. With `Next(n)` uniform over 0 to n - 1, element k
    // replaces the pick with chance 1/k: of three elements, the first remains with 1 * 1/2 * 2/3 =
    // 1/3.
    return LastOrEmpty(source, [&](const auto&) { return random.Next(++count) == 0; });
}

/// `throwMessage` is called only when nothing matches.
template <std::ranges::input_range R, class Predicate, std::invocable Message>
detail::ElementOf<R> FirstOrThrow(R&& source, Predicate selector, Message throwMessage) {
    for (auto it = std::ranges::begin(source); it != std::ranges::end(source); ++it) {
        if (std::invoke(selector, *it)) return *it;
    }
    throw ArgumentOutOfRangeException(std::string(throwMessage()));
}

// Every element matches here, so only an empty sequence throws.
template <std::ranges::input_range R, std::invocable Message>
detail::ElementOf<R> FirstOrThrow(R&& source, Message throwMessage) {
    return FirstOrThrow(std::forward<R>(source), [](const auto&) { return true; }, throwMessage);
}

/// Of equal keys the last wins, unlike with `std::ranges::max`.
template <std::ranges::forward_range R, class Selector>
detail::ElementOf<R> MaxObj(R&& source, Selector selector) {
    return detail::Extreme(std::forward<R>(source), selector, std::greater());
}

/// Of equal keys the last wins, unlike with `std::ranges::min`.
template <std::ranges::forward_range R, class Selector>
detail::ElementOf<R> MinObj(R&& source, Selector selector) {
    return detail::Extreme(std::forward<R>(source), selector, std::less());
}

/// The position of the first equal element, or -1.
template <std::ranges::input_range R, class T, class Comparer = std::equal_to<>>
int IndexOf(R&& source, const T& value, Comparer comparer = {}) {
    int index = 0;
    for (auto&& element : source) {
        if (comparer(element, value)) return index;
        ++index;
    }
    return -1;
}

template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> ToVector(R&& source) {
    std::vector<std::ranges::range_value_t<R>> result;
    for (auto&& element : source) {
        result.push_back(element);
    }
    return result;
}

template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> ToSorted(R&& source) {
    auto sorted = ToVector(source);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

/// The middle element by key; of two middle elements, the upper.
template <std::ranges::input_range R, class Selector>
std::ranges::range_value_t<R> UnbalancedMedian(R&& source, Selector selector) {
    auto sorted = ToVector(source);
    if (sorted.empty()) throw InvalidOperationException();
    // The sort is stable, so equal keys stay in source order and the pick is repeatable. Sizes 4
    // and 5 both lead to index 2.
    std::ranges::stable_sort(sorted, {}, selector);
    return sorted[sorted.size() / 2];
}

template <std::invocable Mapper>
std::vector<std::invoke_result_t<Mapper&>> TimesSelect(int amount, Mapper mapper) {
    if (amount < 0) throw ArgumentOutOfRangeException("amount");
    std::vector<std::invoke_result_t<Mapper&>> results;
    for (int i = 0; i < amount; ++i) {
        results.push_back(mapper());
    }
    return results;
}

/// `ForEach`, `Zip` and `AllPairs` walk their sequences in lockstep, as far as the shortest goes.
template <std::ranges::input_range A, std::ranges::input_range B, class Action>
void ForEach(A&& firsts, B&& seconds, Action action) {
    detail::WalkInLockstep(action, firsts, seconds);
}

template <std::ranges::input_range A, std::ranges::input_range B, std::ranges::input_range C, class Action>
void ForEach(A&& firsts, B&& seconds, C&& thirds, Action action) {
    detail::WalkInLockstep(action, firsts, seconds, thirds);
}

template <std::ranges::input_range A, std::ranges::input_range B, class Combiner>
auto Zip(A&& firsts, B&& seconds, Combiner combiner) {
    // The operand of `decltype` is never evaluated, so an empty sequence is not read here.
    // `decay_t` makes the vector hold values even where `combiner` returns a reference.
    std::vector<std::decay_t<decltype(combiner(*firsts.begin(), *seconds.begin()))>> results;
    ForEach(firsts, seconds, [&](auto&&... items) { results.push_back(combiner(items...)); });
    return results;
}

template <std::ranges::input_range A, std::ranges::input_range B, std::ranges::input_range C, class Combiner>
auto Zip(A&& firsts, B&& seconds, C&& thirds, Combiner combiner) {
    std::vector<std::decay_t<decltype(combiner(*firsts.begin(), *seconds.begin(), *thirds.begin()))>> results;
    ForEach(firsts, seconds, thirds, [&](auto&&... items) { results.push_back(combiner(items...)); });
    return results;
}

template <std::ranges::input_range A, std::ranges::input_range B, class Predicate>
bool AllPairs(A&& firsts, B&& seconds, Predicate predicate) {
    bool all = true;
    // `predicate` stands before `&&`, so it runs for every pair even after one has failed. If
    // either sequence is empty the result is true, and surplus elements of the longer one are not
    // tested.
    ForEach(firsts, seconds, [&](auto&& first, auto&& second) { all = predicate(first, second) && all; });
    return all;
}

/// Every combination of one element from each sequence; the first sequence varies slowest.
template <std::ranges::forward_range R, std::ranges::forward_range... Others>
auto CrossJoin(const R& source, const Others&... seconds) {
    std::vector<std::tuple<std::ranges::range_value_t<R>, std::ranges::range_value_t<Others>...>> combinations;
    for (const auto& element : source) {
        // The recursion ends at a single sequence, whose elements become one-element tuples that
        // `tuple_cat` can append.
        if constexpr (sizeof...(Others) == 0) {
            combinations.emplace_back(element);
        } else {
            // The product of the other sequences is built again for each element, so they are
            // walked repeatedly. {1, 2} and {a, b} give (1, a), (1, b), (2, a), (2, b); one empty
            // sequence makes the whole result empty.
            for (const auto& rest : CrossJoin(seconds...)) {
                combinations.push_back(std::tuple_cat(std::tuple(element), rest));
            }
        }
    }
    return combinations;
}

}  // namespace EnumerableExtensions

}  // namespace homeroom
