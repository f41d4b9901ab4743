#include "core/random/random_generator.h"

#include <limits>

namespace homeroom::detail {

void CheckWeight(int weight, int weightSum) {
    // A draw asks for the sum plus one.
    const int room = std::numeric_limits<int>::max() - 1 - weightSum;
    if (weight < 0 || weight > room) throw InvalidOperationException(text::Format("Invalid weight: {0}", weight));
}

}  // namespace homeroom::detail
