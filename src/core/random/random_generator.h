#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/random/random_range_provider.h"
#include "platform/text/format.h"

namespace homeroom {

namespace detail {
/// Throws `InvalidOperationException` unless `weight` can join weights that add up to `weightSum`.
void CheckWeight(int weight, int weightSum);
}  // namespace detail

/// Draws items, with replacement, each with the chance of its weight out of all weights.
template <class T>
class RandomGenerator {
public:
    explicit RandomGenerator(IRandomRangeProvider& randomRangeProvider) : _randomRangeProvider(&randomRangeProvider) {}

    /// An item that is added twice has both chances. A weight of zero never comes up.
    void AddOutcome(T item, int weight) {
        detail::CheckWeight(weight, _weightSum);
        _outcomes.push_back({std::move(item), weight});
        _weightSum += weight;
    }

    void RemoveOutcome(const T& item) { RemoveOutcomes(std::span(&item, 1)); }

    void RemoveOutcomes(std::span<const T> items) {
        std::erase_if(_outcomes, [&](const Outcome& outcome) {
            const bool goes = std::ranges::find(items, outcome.Item) != items.end();
            if (goes) _weightSum -= outcome.Weight;
            return goes;
        });
    }

    T GetRandom() const {
        if (_weightSum <= 0) throw InvalidOperationException("Add Outcomes before trying to get a random Element");
        const int hit = _randomRangeProvider->Range(1, _weightSum + 1);
        int before = 0;
        for (const auto& [item, weight] : _outcomes) {
            if (hit > before && hit <= before + weight) return item;
            before += weight;
        }
        throw InvalidOperationException(
            text::Format("Hit: 1 <= {0} <= {1} with possible Outcomes: [{2}]", hit, _weightSum, DescribeOutcomes()));
    }

private:
    struct Outcome {
        T Item;
        int Weight;
    };

    std::string DescribeOutcomes() const {
        std::string list;
        int before = 0;
        for (const auto& [item, weight] : _outcomes) {
            text::Arg name = "?";
            if constexpr (text::Writable<T>) name = item;
            if (!list.empty()) list += ", ";
            list += text::Format("Item: {0}, Range: {1}...{2}", name.Write(), before + 1, before + weight);
            before += weight;
        }
        return list;
    }

    IRandomRangeProvider* _randomRangeProvider;
    std::vector<Outcome> _outcomes;
    int _weightSum = 0;
};

}  // namespace homeroom
