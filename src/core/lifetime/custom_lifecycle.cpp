#include "core/lifetime/custom_lifecycle.h"

namespace homeroom {

CustomLifecycle::CustomLifecycle(IDisposer& parent) {
    parent.Add(_items);
}

void CustomLifecycle::Add(rx::Disposable disposable) {
    _items.Add(std::move(disposable));
}

void CustomLifecycle::Reset() {
    _items.Clear();
}

}  // namespace homeroom
