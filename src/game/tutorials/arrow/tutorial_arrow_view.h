#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/rx/disposable.h"
#include "platform/tween/tween.h"
#include "platform/widgets/view.h"

namespace homeroom {

struct TutorialArrowConfig;

/// The item is as large as the arrow's target, and is the hole in its mask. The arrow points from the side where it
/// hides no words, or the fewest.
class TutorialArrowView final : public widgets::View {
public:
    static constexpr std::string_view File = "tutorials/TutorialArrow.qml";
    using View::View;

    void ShowArrowAt(Vector3 worldPosition);
    void ShowArrowOn(const Item& target);
    /// Takes the size that the target has now. It changes as a panel pops in.
    void FitTo(const Item& target);
    /// For an arrow in the world, which moves over the screen with the camera.
    void KeepClear();
    void HideArrows();

    void SetArrowImageScale(float scale) {
        _imageScale = scale;
        _arrowImage.SetScale(scale);
    }
    void SetInputMaskEnabled(bool enabled) { Set("blocking", enabled); }
    /// Hops until disposed, lower where the room beside the target is short.
    [[nodiscard]] rx::Disposable Bounce(const TutorialArrowConfig& config);

private:
    bool IsDue(const Rect& target);
    void Hop();
    void ChooseSide(const Rect& target, float inset, std::string_view preferred, const std::vector<Rect>& words);

    Item _animationTarget{*this, "animationTarget"};
    Item _arrowImage{*this, "arrowImage"};
    Vector2 _sizeInWorld = Size();
    float _imageScale = 1;
    const TutorialArrowConfig* _config = nullptr;
    float _hopShare = 1;
    tween::Tween _bounce;
    std::string _side;
    /// Where the target was when the side was last chosen.
    std::optional<Rect> _fitted;
    int _framesSinceChoice = 0;
};

}  // namespace homeroom
