#pragma once

#include <cmath>
#include <numeric>

#include "platform/rx/property.h"
#include "platform/text/format.h"

namespace homeroom {

/// Follows the mean of the inputs. It reads 0 until all have a value, and for ever if there are none.
template <class TAverage, class T>
rx::ReadOnlyProperty<TAverage> AverageOf(const std::vector<rx::ReadOnlyProperty<T>>& inputs, IDisposer& disposer) {
    const auto mean = [](const std::vector<T>& values) {
        return static_cast<TAverage>(std::accumulate(values.begin(), values.end(), 0.0) / values.size());
    };
    return rx::CombineLatest(inputs).Select(mean).ToReadOnlyProperty(disposer);
}

/// To one decimal below 10, and to a whole number from there. An exact half goes to the even digit.
inline double StatRounding(float value) {
    return value < 10 ? std::nearbyint(value * 10.0) / 10 : std::nearbyint(value);
}

/// "45.67%", without trailing zeros.
inline std::string ProgressText(float share) {
    return text::Format(text::CurrentCulture(), "{0}%", std::nearbyint(share * 100 * 100.0) / 100);
}

}  // namespace homeroom
