#pragma once

#include <optional>

#include "platform/di/container.h"
#include "platform/json/content.h"

namespace homeroom {
inline namespace BindingExtensions {

/// Binds the record in an asset file, which is read and validated on first request.
template <class T>
di::Binder<T> BindConfig(di::Container& container, const char* path) {
    return container.BindValue([path](di::Container&) { return json::LoadAsset<T>(path); });
}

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
