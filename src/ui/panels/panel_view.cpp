/*
 * Pops a panel in and out with short tweens and merges the clicks that ask for its closing.
 * Opening and closing share one tween slot, and each clears it first, so either can interrupt the
 * other halfway.
 */
#include "ui/panels/panel_view.h"

#include "platform/tween/targets.h"

namespace homeroom {
namespace {

constexpr float OpenSeconds = 0.3F;
constexpr float CloseSeconds = 0.1F;
constexpr float BackgroundAlpha = 0.7F;

}  // namespace

PanelView::PanelView(widgets::Instance instance) : View(std::move(instance)) {
    if (Has("closeButton")) _closeButton.emplace(*this, "closeButton");
    if (Has("closeBackground")) _closeBackground.emplace(*this, "closeBackground");
    // Ends a running tween with the view, as the closing tween's callback uses `this`.
    _panelTween.AddTo(Lifetime());
    SetVisible(false);
}

rx::Observable<> PanelView::OnCloseButton() const {
    const auto backgroundClicks = [area = _closeBackground] {
        // The flag is read at each click, not on subscribing, so a background can be switched on
        // and off while the panel is open.
        return area->OnClicked().Where([area] { return area->GetBool("interactable"); }).AsUnit();
    };
    return rx::Merge(_closeButton ? _closeButton->OnClickAsObservable() : rx::Never(),
                     _closeBackground ? backgroundClicks() : rx::Never());
}

// Both animations ignore the time scale: panels also come and go while the world is paused.
void PanelView::Open() {
    // A closing tween left running would hide the panel again on completion.
    _panelTween.Clear();
    SetVisible(true);
    BringToFront();
    widgets::Group(*this).SetInteractable(true);

    _panelRoot.SetScale(0);
    tween::Sequence sequence;
    sequence.Append(tween::ScaleTo(_panelRoot, 1, OpenSeconds).SetEase(tween::Ease::OutBack));
    if (_closeBackground) {
        _closeBackground->SetAlpha(0);
        sequence.Join(tween::FadeTo(*_closeBackground, BackgroundAlpha, OpenSeconds));
    }
    _panelTween.Set(sequence.SetTiming(tween::Timing::Unscaled).ToDisposable());
}

void PanelView::Close() {
    _panelTween.Clear();
    // Input stops at once, not after the tween, so a second click during the 0.1 seconds of
    // closing has no effect.
    widgets::Group(*this).SetInteractable(false);

    tween::Sequence sequence;
    sequence.Append(tween::ScaleTo(_panelRoot, 0, CloseSeconds));
    if (_closeBackground) sequence.Join(tween::FadeTo(*_closeBackground, 0, CloseSeconds));
    // Hidden only on completion, or the shrinking would not be seen. If `Open` clears the tween
    // first, the panel stays visible.
    sequence.SetTiming(tween::Timing::Unscaled).OnComplete([this] { SetVisible(false); });
    _panelTween.Set(sequence.ToDisposable());
}

}  // namespace homeroom
