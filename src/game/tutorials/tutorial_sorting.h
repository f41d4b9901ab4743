#pragma once

#include "platform/widgets/item.h"

namespace homeroom {

/// From back to front. All lie above the panels and the HUD, and beneath banners and fades.
enum class TutorialSorting { InputBlocker = 100, Arrow, Dialog };

inline void SetSorting(const widgets::Item& view, TutorialSorting sorting) {
    view.SetSortingLayer(widgets::SortingLayers::HudOverlay, static_cast<int>(sorting));
}

}  // namespace homeroom
