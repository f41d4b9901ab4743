/*
 * Routes both indicator interfaces to one visibility flag, so the last call wins.
 */
#include "ui/banner/activity_indicator.h"

#include "ui/banner/banner_views.h"

namespace homeroom {

void ActivityIndicatorService::Show(bool show) {
    _lazyView->SetVisible(show);
}

}  // namespace homeroom
