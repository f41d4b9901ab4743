#pragma once

#include <deque>

#include "platform/widgets/view.h"

namespace homeroom {

/// A text that pops up near a point of the world, rises and fades.
class FloatingTextView final : public widgets::View {
public:
    static constexpr std::string_view File = "widgets/FloatingText.qml";
    using View::View;
    ~FloatingTextView() override { _animation.Dispose(); }

    /// It starts within `spread` metres of the point that lies `yOffset` above `position`.
    void PlayAnimation(std::string_view text, Vector3 position, float spread, Color textColor, float yOffset);

private:
    widgets::Text _text{*this, ""};
    rx::SerialDisposable _animation;
};

/// Floating texts that take turns, each starting higher than the one before.
class MultipleFloatingTextView final : public widgets::View {
public:
    static constexpr std::string_view File = "widgets/MultipleFloatingText.qml";
    explicit MultipleFloatingTextView(widgets::Instance instance);

    void PlayFloatingTextAnimation(std::string_view text, Vector3 position);

private:
    std::deque<FloatingTextView> _textViews;
    size_t _nextViewIndex = 0;
};

}  // namespace homeroom
