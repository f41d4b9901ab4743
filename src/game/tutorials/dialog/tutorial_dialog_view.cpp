/*
 * Fades dialog pages in and out on unscaled time, so that a slowed or stopped game doesn't hold up
 * the text. One serial slot holds the fade, and a new page replaces the fade before it.
 */
#include "game/tutorials/dialog/tutorial_dialog_view.h"

#include "game/tutorials/tutorial_sorting.h"
#include "platform/tween/targets.h"

namespace homeroom {
namespace {

constexpr float TextFadeSeconds = 0.5F;

}  // namespace

TutorialDialogView::TutorialDialogView(widgets::Instance instance) : View(std::move(instance)) {
    SetSorting(*this, TutorialSorting::Dialog);
    _fade.AddTo(Lifetime());
}

void TutorialDialogView::ShowPage(std::string term) {
    const auto setText = [this, term = std::move(term)] { _dialogText.SetTerm(term); };
    tween::Sequence fade;
    // A visible dialog fades out for 0.5 s, swaps the text at alpha 0 and fades in for 0.5 s. A
    // hidden one gets its text before it appears, so the old page never flashes up.
    if (Visible()) {
        fade.Append(tween::FadeTo(_dialogText, 0, TextFadeSeconds)).AppendCallback(setText);
    } else {
        setText();
        _dialogText.SetAlpha(0);
        SetVisible(true);
    }
    fade.Append(tween::FadeTo(_dialogText, 1, TextFadeSeconds));
    _fade.Set(fade.SetTiming(tween::Timing::Unscaled).ToDisposable());
}

void TutorialDialogView::Hide() {
    _fade.Clear();
    SetVisible(false);
}

}  // namespace homeroom
