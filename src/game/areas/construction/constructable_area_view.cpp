/*
 * Drives the sign that floats over a building site: its status, its countdown and the animation of
 * a skip. A status change also reaches the area's own view, which swaps the site for the building.
 * While a skip is animated, the tween owns the time indicator and ordinary countdown updates are
 * dropped. `ConstructableAreaViews` creates the signs on demand and keeps one for each area.
 */
#include "game/areas/construction/constructable_area_view.h"

#include "core/formatting/time_formatter.h"
#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/views/area_view.h"
#include "game/areas/views/school_areas_view.h"
#include "platform/tween/tween.h"
#include "platform/widgets/stage.h"

namespace homeroom {
namespace {

constexpr float SkipAnimationSeconds = 1;

std::string Duration(double seconds) {
    return TimeFormatter::ConvertTimeToString(seconds, {.TimeSuffixCount = 2});
}

}  // namespace

void TimeProgressIndicatorView::SetTimeLeft(double seconds) {
    // With 50 of 200 seconds left the share is 0.25, and the bar stands at 0.75. A total of zero
    // gives a full bar instead of a division by zero.
    const double shareLeft = _timeTotal > 0 ? seconds / double(_timeTotal) : 0;
    _fill.SetValue(1 - float(std::clamp(shareLeft, 0.0, 1.0)));
    _timeLeftText.SetText(Duration(seconds));
}

ConstructableAreaView::ConstructableAreaView(const AreaView& area, widgets::Instance instance)
    : View(std::move(instance)), _area(area) {
    SetName(area.Id().ToString() + "-site");
    // Sets the property directly, because `SetState` would also change how the area itself looks.
    Set("status", ToString(ConstructionStatus::HasStaffAssigned));
    Item(*this, "sign").Follow(area.ButtonAnchor());
    // Some areas have no such anchor, and `SetState` keeps the item hidden for them.
    if (const auto anchor = area.StaffMissingAnchor()) _staffMissing.Follow(*anchor);
    _staffMissingButton.OnClickAsObservable().Subscribe([&area] { area.Tap(); }).AddTo(Lifetime());
}

rx::Observable<> ConstructableAreaView::OnBuildClicked() const {
    return rx::Merge(BuildButton.OnClickAsObservable(), _buildLabel.OnClickAsObservable(),
                     _requirementLabel.OnClickAsObservable());
}

rx::Observable<> ConstructableAreaView::OnBuildReadyClicked() const {
    return BuildReadyButton.OnClickAsObservable().Merge(_buildReadyLabel.OnClickAsObservable());
}

void ConstructableAreaView::SetState(ConstructionStatus status) {
    Set("status", ToString(status));
    // Relies on the order of the enum: a status placed after `IsConstructed` counts as built.
    _area.SetBuilt(status >= ConstructionStatus::IsConstructed);
    _staffMissing.SetVisible(status == ConstructionStatus::IsConstructed && _area.StaffMissingAnchor());
}

std::vector<Vector3> ConstructableAreaView::SmokePuffList() const {
    return _area.SmokePuffList();
}

void ConstructableAreaView::SetConstructionRemainingSeconds(double seconds) {
    // A countdown update would make the indicator jump in the middle of the tween.
    if (!_isSkipping) _timeIndicator.SetTimeLeft(seconds);
}

void ConstructableAreaView::SetSkipBuildTimeCooldown(double seconds) {
    Set("coolsDown", seconds > 0);
    if (seconds > 0) SkipBuildTimeCooldownButton.Set("text", Duration(seconds));
}

// For a skip from 600 to 300 seconds, the indicator runs down those 300 seconds within one second.
rx::Disposable ConstructableAreaView::StartSkipTimeAnimation(const BuildTimeSkippedAnimationDto& skip) {
    _isSkipping = true;
    _timeIndicator.SetTimeLeft(skip.From);
    // Copies `Done`, since `skip` may no longer exist when the tween completes. The flag is
    // cleared first, so that an update set off by `done` reaches the indicator.
    const auto finish = [this, done = skip.Done] {
        _isSkipping = false;
        done();
    };
    return tween::FromTo(skip.From, skip.To, SkipAnimationSeconds,
                         [this](double seconds) { _timeIndicator.SetTimeLeft(seconds); })
        .OnComplete(finish)
        .ToDisposable();
}

ConstructableAreaView& ConstructableAreaViews::GetConstructableAreaView(AreaId id) {
    // Returns early so that the QML file is not loaded again for a known area.
    if (const auto found = _views.find(id); found != _views.end()) return found->second;
    const AreaView& area = _schoolAreasView.GetAreaView(id);
    // Builds the view in place. A map does not move its elements, so references handed out earlier
    // stay valid as more areas are added.
    return _views.try_emplace(id, area, _stage.Load(ConstructableAreaView::File)).first->second;
}

}  // namespace homeroom
