#pragma once

#include <optional>

#include "platform/di/container.h"

namespace homeroom {
inline namespace BindingExtensions {

/// Binds `T` in a debug build only: `if (auto binder = BindDebug<FpsProfiler>(container)) binder->NonLazy();`
template <class T>
std::optional<di::Binder<T>> BindDebug([[maybe_unused]] di::Container& container) {
#ifdef DEBUG
    return container.Bind<T>();
#else
    return std::nullopt;
#endif
}

}  // namespace BindingExtensions
}  // namespace homeroom
