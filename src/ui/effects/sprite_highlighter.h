#pragma once

#include "platform/widgets/controls.h"

namespace homeroom {

class ISpriteHighlighter {
public:
    virtual ~ISpriteHighlighter() = default;
    virtual void TurnInnerGlowOn(bool on) = 0;
    virtual void TurnShinnyOn(bool on) = 0;
    virtual void TurnGrayScaleOn(bool on) = 0;
};

/// Fades a shine, a pulsing glow and a loss of colour in and out on an `Icon`, which gives their starting values.
class SpriteHighlighter final : public widgets::Image, public ISpriteHighlighter {
public:
    SpriteHighlighter(const widgets::Item& owner, std::string_view name) : Image(owner, name) {}
    SpriteHighlighter(const SpriteHighlighter&) = delete;
    SpriteHighlighter& operator=(const SpriteHighlighter&) = delete;
    ~SpriteHighlighter() override;

    void TurnInnerGlowOn(bool on) override;
    void TurnShinnyOn(bool on) override;
    void TurnGrayScaleOn(bool on) override;
    /// Shines for a few seconds.
    void FlashShinnyOn();

private:
    Color _innerGlowDefault = GetColor("glow");
    rx::SerialDisposable _innerGlow;
    rx::SerialDisposable _shine;
    rx::SerialDisposable _grayScale;
    rx::SerialDisposable _flashTimer;
};

}  // namespace homeroom
