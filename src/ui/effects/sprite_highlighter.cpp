/*
 * Each effect is a tween that writes one named property of the icon. Its handle sits in a serial
 * slot of its own, so a new call replaces the running tween of that effect while the others carry
 * on. A flash is the shine turned on, plus a timer that turns it off.
 */
#include "ui/effects/sprite_highlighter.h"

#include "platform/tween/tween.h"

namespace homeroom {
namespace {

constexpr float FadeSeconds = 0.5F;
constexpr float PulseSeconds = 0.8F;
constexpr float PulseAlpha = 0.6F;
constexpr TimeSpan FlashDuration = TimeSpan::FromMilliseconds(5000);

rx::Disposable Fade(const widgets::Item& icon, std::string_view property, bool on) {
    // Starting from the current value lets a fade be reversed midway: at 0.4, turning it off runs
    // from 0.4 to 0 without a jump.
    const auto set = [icon, property](double value) { icon.Set(property, value); };
    return tween::FromTo(icon.GetNumber(property), on ? 1 : 0, FadeSeconds, set).ToDisposable();
}

}  // namespace

SpriteHighlighter::~SpriteHighlighter() {
    // The glow's tween and the timer call back into this object, so they must stop before it goes.
    for (const rx::Disposable& channel : {_innerGlow, _shine, _grayScale, _flashTimer}) {
        channel.Dispose();
    }
}

void SpriteHighlighter::TurnInnerGlowOn(bool on) {
    // An earlier fade may have left the alpha at 0, so the pulse first gets its original colour
    // back.
    if (on) Set("glow", _innerGlowDefault);
    const Color from = GetColor("glow");
    const auto set = [this](Color glow) { Set("glow", glow); };
    const tween::Tween glow = on ? tween::FromTo(from, from.WithAlpha(PulseAlpha), PulseSeconds, set)
                                       .SetLoops(tween::Forever, tween::LoopType::Yoyo)
                                 : tween::FromTo(from, from.WithAlpha(0), FadeSeconds, set);
    _innerGlow.Set(glow.ToDisposable());
}

void SpriteHighlighter::TurnShinnyOn(bool on) {
    _shine.Set(Fade(*this, "shine", on));
}

void SpriteHighlighter::TurnGrayScaleOn(bool on) {
    _grayScale.Set(Fade(*this, "grayScale", on));
}

void SpriteHighlighter::FlashShinnyOn() {
    TurnShinnyOn(true);
    // A second flash replaces the timer, so the 5 seconds start again.
    _flashTimer.Set(rx::Timer(FlashDuration).Subscribe([this] { TurnShinnyOn(false); }));
}

}  // namespace homeroom
