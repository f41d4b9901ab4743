/*
 * Ends the view's lifetime before its item, so disposals run while the item stands.
 */
#include "platform/widgets/view.h"

namespace homeroom::widgets {

View::~View() {
    _lifetime.Dispose();
    if (_ownsItem) Item::Destroy();
}

void View::Destroy() const {
    _lifetime.Dispose();
    Item::Destroy();
}

}  // namespace homeroom::widgets
