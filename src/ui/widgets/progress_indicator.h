#pragma once

#include <optional>

#include "platform/widgets/view.h"

namespace homeroom {

class ISyncedCountdownTimer;

/// A ring that fills. As a part of another view it may be any `Ring` or `Bar` of the kit.
class ProgressIndicatorView final : public widgets::View {
public:
    static constexpr std::string_view File = "widgets/ProgressIndicator.qml";
    using View::View;

    /// From 0 to 1.
    void SetProgress(float progress) const { _fill.SetValue(progress); }

private:
    widgets::Bar _fill{*this, ""};
};

/// The same as a straight bar.
class ProgressbarView final : public widgets::View {
public:
    static constexpr std::string_view File = "widgets/Progressbar.qml";
    using View::View;

    void SetProgress(double progress) const { _fill.SetValue(float(progress)); }

private:
    widgets::Bar _fill{*this, ""};
};

/// Shows the view while there is progress, until the disposer ends.
class ProgressIndicatorController {
public:
    ProgressIndicatorController(ProgressIndicatorView& view, const rx::Observable<std::optional<float>>& progress,
                                IDisposer& disposer);
    ProgressIndicatorController(const ProgressIndicatorController&) = delete;
    ProgressIndicatorController& operator=(const ProgressIndicatorController&) = delete;

    void SetProgress(float progress) const;
    void Hide() const { _view.SetVisible(false); }

private:
    ProgressIndicatorView& _view;
};

/// The share of a countdown that has passed, or nothing while it is not running.
std::optional<float> GetProgress(const ISyncedCountdownTimer& timer, bool isRunning, double secondsLeft);
rx::Observable<std::optional<float>> GetProgressObservable(const ISyncedCountdownTimer& timer);

}  // namespace homeroom
