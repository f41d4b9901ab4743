#pragma once

#include "platform/tween/tween.h"
#include "platform/widgets/view.h"

namespace homeroom {

struct TutorialArrowConfig;

/// The item is as large as the arrow's target, and is the hole in its mask.
class TutorialArrowView final : public widgets::View {
public:
    static constexpr std::string_view File = "tutorials/TutorialArrow.qml";
    using View::View;

    void ShowArrowAt(Vector3 worldPosition);
    void ShowArrowOn(const Item& target);
    /// Takes the size that the target has now. It changes as a panel pops in.
    void FitTo(const Item& target);
    void HideArrows();

    void SetArrowImageScale(float scale) { _arrowImage.SetScale(scale); }
    void SetInputMaskEnabled(bool enabled) { Set("blocking", enabled); }
    /// It never ends.
    tween::Tween Bounce(const TutorialArrowConfig& config);

private:
    Item _animationTarget{*this, "animationTarget"};
    Item _arrowImage{*this, "arrowImage"};
    Vector2 _sizeInWorld = Size();
};

}  // namespace homeroom
