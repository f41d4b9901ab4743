#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/geometry.h"

/// What a player would see and could tap, for scripts and tests, and for what must keep clear of it. Positions are on
/// the screen.
namespace homeroom::widgets {

class Item;
class Stage;

struct TapTarget {
    /// Its `objectName`, after as many of the names around it as it takes to tell it from the others.
    /// Names that repeat side by side are numbered from 0: "card[2]/buyButton".
    std::string Name;
    Rect Bounds;
    bool Enabled = true;
    /// Where a tap reaches it: the middle of what shows, unless that is covered.
    Vector2 Point{0};
};

/// Without their tags, from back to front.
std::vector<std::string> VisibleTexts(const Stage& stage);

/// Where the visible labels inside the item draw their letters, so that what is laid over them can step aside.
std::vector<Rect> VisibleWords(const Item& within);

/// The named tap areas that a tap can reach.
std::vector<TapTarget> TapTargets(const Stage& stage);

/// By its listed name, or by any of the names around it followed by its own: "shopPanel/closeButton".
/// The first of several.
std::optional<TapTarget> FindTapTarget(const Stage& stage, std::string_view name);

/// The centre of the shown item that is named "arrowTip".
std::optional<Vector2> ArrowPoint(const Stage& stage);

}  // namespace homeroom::widgets
