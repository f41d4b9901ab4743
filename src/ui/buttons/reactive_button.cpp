/*
 * Turns the raw presses, releases and clicks of a pointer area into streams that carry whether the
 * button was interactable, and the public observables filter those streams. A press also starts a
 * timer whose ticks become ever denser repeats until the release. A click plays the sound named by
 * the item's properties.
 */
#include "ui/buttons/reactive_button.h"

#include "ui/audio/sound_effect_service.h"

namespace homeroom {
namespace {

constexpr TimeSpan InitialHoldDelay = TimeSpan::FromMilliseconds(500);
constexpr TimeSpan HoldTick = TimeSpan::FromMilliseconds(50);
constexpr int TickCyclesUntilMax = 6;

// Filters on the state sent with the event, not on the state when a subscriber looks.
rx::Observable<Unit> While(bool interactable, const rx::Observable<bool>& events) {
    return events.Where([interactable](bool was) { return was == interactable; }).AsUnit();
}

}  // namespace

ReactiveButton::ReactiveButton(const widgets::Item& owner, std::string_view name)
    : Item(owner, name), _area(owner, name), _isInteractable(GetBool("interactable")) {
    // Disposing of `_subscriptions` in the destructor thereby stops a running hold timer too,
    // whose callback uses `this`.
    _subscriptions.Add(_hold);
    _isInteractable.Changes().Subscribe([this](bool on) { _area.SetInteractable(on); }).AddTo(_subscriptions);
    _area.OnPressed().Subscribe([this] { OnPressed(); }).AddTo(_subscriptions);
    _area.OnReleased().Subscribe([this] { OnReleased(); }).AddTo(_subscriptions);
    _area.OnClicked().Subscribe([this] { OnClicked(); }).AddTo(_subscriptions);
}

rx::Observable<Unit> ReactiveButton::OnClickAsObservable() const {
    return While(true, _clicks);
}

rx::Observable<Unit> ReactiveButton::OnPointerUpAsObservable() const {
    return While(true, _releases);
}

rx::Observable<Unit> ReactiveButton::OnPointerDownAsObservable() const {
    return While(true, _presses);
}

rx::Observable<Unit> ReactiveButton::OnClickNonInteractableAsObservable() const {
    return While(false, _clicks);
}

rx::Observable<Unit> ReactiveButton::OnPointerUpNonInteractableAsObservable() const {
    return While(false, _releases);
}

rx::Observable<Unit> ReactiveButton::OnPointerDownNonInteractableAsObservable() const {
    return While(false, _presses);
}

void ReactiveButton::OnPressed() {
    // Each press restarts the ramp at its slowest.
    _holdRampTargetTicks = TickCyclesUntilMax;
    _hold.Set(rx::Timer(InitialHoldDelay, HoldTick).Subscribe([this] { OnHoldTick(); }));
    _presses.OnNext(Interactable());
}

void ReactiveButton::OnReleased() {
    _hold.Clear();
    _releases.OnNext(Interactable());
}

void ReactiveButton::OnClicked() {
    // Read before the click goes out, because a subscriber may switch the button off or destroy
    // it. After `OnNext` only the local string is used.
    const std::string sound = GetString(Interactable() ? "sound" : "disabledSound");
    _clicks.OnNext(Interactable());
    if (!sound.empty()) SoundEffectService::PlayGlobal(enums::Parse<SoundEffectId>(sound));
}

// Counts ticks down to the next repeat and shortens the count each time. From a countdown of 0 and
// a target of 6, the first tick repeats at once and sets both to 5; further repeats follow after
// 5, 4, 3, 2 and 1 ticks, then on every tick. At 50 ms a tick, the gaps shrink from 250 ms to 50
// ms.
void ReactiveButton::OnHoldTick() {
    // The countdown carries over from an earlier hold.
    _holdRampTicks = std::clamp(_holdRampTicks - 1, 0, _holdRampTargetTicks);
    if (_holdRampTicks > 0) return;
    _holdRampTicks = _holdRampTargetTicks = std::max(_holdRampTargetTicks - 1, 0);
    _repeats.OnNext();
}

}  // namespace homeroom
