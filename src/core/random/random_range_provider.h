/*
 * Supplies integers from a half-open range, either at random or fixed to one end for predictable
 * draws.
 */
#pragma once

namespace homeroom {

class Loop;

/// Where weighted draws get their numbers.
class IRandomRangeProvider {
public:
    virtual ~IRandomRangeProvider() = default;

    // The upper bound itself is excluded: `Range(1, 11)` gives 1 to 10.
    virtual int Range(int inclusiveMinValue, int exclusiveMaxValue) = 0;
};

struct RandomRangeProviderServiceDeps {
    Loop& _loop;
};

/// Uniform, from the game's shared generator.
class RandomRangeProviderService final : public IRandomRangeProvider, private RandomRangeProviderServiceDeps {
public:
    using Deps = RandomRangeProviderServiceDeps;
    explicit RandomRangeProviderService(Deps deps) : Deps(deps) {}

    int Range(int inclusiveMinValue, int exclusiveMaxValue) override;
};

class MinValueRandomRangeProvider final : public IRandomRangeProvider {
public:
    int Range(int inclusiveMinValue, int) override { return inclusiveMinValue; }
};

class MaxValueRandomRangeProvider final : public IRandomRangeProvider {
public:
    // One below the excluded bound, so `Range(1, 11)` gives 10 and a weighted draw lands on its
    // last item with a weight above zero.
    int Range(int, int exclusiveMaxValue) override { return exclusiveMaxValue - 1; }
};

}  // namespace homeroom
