/*
 * Plays one fade at a time over the whole screen: the view darkens, the callback runs while it is
 * opaque, and the view clears again. The playing flag is held from the accepted call until the end
 * of the sequence.
 */
#include "app/scenes/screen_transition_service.h"

#include "app/scenes/scene_views.h"
#include "core/logging/logger.h"
#include "platform/loop/loop.h"
#include "platform/rx/subject.h"
#include "platform/tween/targets.h"

namespace homeroom {
namespace {

constexpr float FadeSeconds = 0.5F;

}  // namespace

void ScreenTransitionService::FadeOutFadeIn(std::function<void()> onFadeOutCallback, IDisposer& callbackScope) {
    if (_isPlaying) return _logger.Error("Fading animation is already in progress");
    _isPlaying = true;
    _lifecycle.Reset();
    _view->SetAlpha(0);
    _view->SetVisible(true);

    const rx::Subject<> fadedOut;
    // The callback lives in the caller's scope, the tween in this service's: if the caller ends
    // mid-fade, the screen still clears and the flag is still reset.
    fadedOut.Take(1).Subscribe(std::move(onFadeOutCallback)).AddTo(callbackScope);
    tween::Sequence()
        .Append(tween::FadeTo(*_view, 1, FadeSeconds).SetEase(tween::Ease::OutSine))
        .AppendInterval(1.0F / Loop::Current().TargetFrameRate())
        .AppendCallback([fadedOut] { fadedOut.OnNext(); })
        .Append(tween::FadeTo(*_view, 0, FadeSeconds).SetEase(tween::Ease::InSine))
        .AppendCallback([this] { Finish(); })
        .ToDisposable(true)
        .AddTo(_lifecycle);
}

void ScreenTransitionService::Finish() {
    _view->SetVisible(false);
    _lifecycle.Reset();
    _isPlaying = false;
}

}  // namespace homeroom
