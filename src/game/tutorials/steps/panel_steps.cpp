/*
 * Closes panels, waits for one or opens one, and lifts the tutorial's input blocking while the
 * player has to deal with a panel. The waiting steps complete on what the panel service reports,
 * not on a tap.
 */
#include "game/tutorials/steps/panel_steps.h"

#include "core/lifetime/disposer.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/areas/decoration_panel/decorated_area_panel_view.h"
#include "game/tutorials/input_blocker/tutorial_input_blocker_model.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {
namespace {

constexpr TimeSpan TimeToChoose = TimeSpan::FromSeconds(4);

}  // namespace

void CloseAllPanelsTutorialStep::Start(IDisposer&) {
    _panels.CloseAllPanels();
    Complete();
}

void WaitForPanelToOpenTutorialStep::Start(IDisposer& stepDisposer) {
    const auto isOpen = _panels.IsPanelOpenedAsObservable(_panel);
    isOpen
        .Subscribe([this](bool isAwaitedOpen) {
            // Blocking is lifted only if the awaited panel is closed while at least one other is
            // open; with none open, or with the awaited one open, it resumes.
            const bool isAnotherOpen = !isAwaitedOpen && _panels.OpenPanelViews().Count() > 0;
            isAnotherOpen ? _inputBlocker.InterruptBlocking() : _inputBlocker.ResumeBlocking();
        })
        .AddTo(stepDisposer);
    // If the step ends while another panel is open, the interruption would otherwise outlast it.
    OnDisposal(stepDisposer, [this] { _inputBlocker.ResumeBlocking(); });
    // Comes last because the panel may be open already, and the clean-up has to be registered
    // before the step completes.
    CompleteOn(IfTrue(isOpen), stepDisposer);
}

void OpenDecoratedAreaPanelTutorialStep::Start(IDisposer& stepDisposer) {
    _inputBlocker.InterruptWhile(stepDisposer);
    // A panel that replaces this one enters the stack only after this one has left it.
    const auto closed = ForPanel<DecoratedAreaPanelView>(_panels.PanelClosed())
                            .Do([this] { _inputBlocker.ResumeBlocking(); })
                            .DelayFrame(1)
                            .Do([this] { _panels.CloseAllPanels(); });
    CompleteOn(closed, stepDisposer);
    // Triggered only once the closing is being watched, so that it cannot be missed.
    _trigger.TriggerOpenPanelForArea(_request);
    // Tied to the step's disposer, so a step that ends within four seconds shows no hint and the
    // captured disposer is not used after its end.
    rx::Timer(TimeToChoose).Subscribe([this, &stepDisposer] { HintAtDone(stepDisposer); }).AddTo(stepDisposer);
}

void OpenDecoratedAreaPanelTutorialStep::HintAtDone(IDisposer& stepDisposer) {
    const DecoratedAreaPanelView& view = _panel.View();
    // The callback is empty because the closing of the panel completes the step, not the button.
    _pointers.Create({.Panel = view.Type(), .Button = view.OkButton, .Blocking = false}, [] {}, stepDisposer);
}

}  // namespace homeroom
