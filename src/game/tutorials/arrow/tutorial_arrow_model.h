#pragma once

#include <variant>

#include "game/tutorials/arrow/tutorial_arrow_config.h"
#include "platform/rx/property.h"
#include "platform/rx/subject.h"
#include "platform/widgets/item.h"

namespace homeroom {

struct ArrowPlacement {
    /// A point of the world, or an item of the interface.
    std::variant<Vector3, widgets::Item> Target;
    ArrowSize Size = ArrowSize::Small;
};

/// Where one arrow is wanted. Showing an arrow that is visible moves it.
class TutorialArrowModel {
public:
    /// A blocking arrow lets taps through only at its target.
    explicit TutorialArrowModel(bool blocking) : _blocking(blocking) {}

    bool Blocking() const { return _blocking; }
    rx::ReadOnlyProperty<bool> IsVisible() const { return _isVisible; }
    rx::Observable<ArrowPlacement> OnPlaced() const { return _onPlaced; }

    void ShowAt(Vector3 position, ArrowSize size) { Show({position, size}); }
    void ShowAtUserInterface(const widgets::Item& target, ArrowSize size) { Show({target, size}); }
    void HideArrows() { _isVisible.SetValue(false); }

private:
    void Show(const ArrowPlacement& placement) {
        _isVisible.SetValue(true);
        _onPlaced.OnNext(placement);
    }

    bool _blocking;
    rx::Property<bool> _isVisible;
    rx::Subject<ArrowPlacement> _onPlaced;
};

}  // namespace homeroom
