#pragma once

#include <memory>

namespace homeroom {

namespace detail {

using Destroy = void (*)(void* object);

template <class T>
void DestroyAs(void* object) {
    delete static_cast<T*>(object);
}

std::shared_ptr<void> ShareDeferred(void* object, Destroy destroy);

}  // namespace detail

/// Owns `object` so that, once the last reference is gone, it is deleted at the end of the frame and never under a
/// running call. Such an object cannot use `shared_from_this`.
template <class T>
std::shared_ptr<T> ShareDeferred(T* object) {
    return {detail::ShareDeferred(object, detail::DestroyAs<T>), object};
}

template <class T, class... Args>
std::shared_ptr<T> MakeDeferred(Args&&... args) {
    return ShareDeferred(new T(std::forward<Args>(args)...));
}

/// Deletes what is waiting. Only the loop and an ending scope may call this: nothing of the game may be running.
void DrainDeferred();

}  // namespace homeroom
