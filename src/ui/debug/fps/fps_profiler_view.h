/*
 * Shows the figures of FpsProfiler as one line of text, rewritten whenever they change.
 */
#pragma once

#include "platform/text/format.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/view.h"
#include "ui/debug/fps/fps_profiler.h"

namespace homeroom {

/// The frame rate, in the top left corner.
class FpsProfilerView final : public widgets::View {
public:
    static constexpr std::string_view File = "debug/FpsOverlay.qml";
    struct Deps {
        IDisposer& _disposer;
        FpsProfiler& _profiler;
    };

    FpsProfilerView(Deps deps, widgets::Instance instance) : View(instance) {
        // The line of text is already constructed here, so Show may run as soon as the
        // subscription exists. The function keeps a pointer to this view, so the subscription must
        // not outlive it.
        deps._profiler.Figures().Subscribe([this](const FpsFigures& figures) { Show(figures); }).AddTo(deps._disposer);
    }

private:
    void Show(const FpsFigures& figures) {
        _line.SetText(text::Format("{0} | AVG: {1} | MIN: {2} | MAX: {3}", figures.CurrentFps, figures.AverageFps,
                                   figures.MinFps, figures.MaxFps));
    }

    widgets::Text _line{*this, "fpsText"};
};

}  // namespace homeroom
