#pragma once

#include "platform/widgets/controls.h"
#include "ui/buttons/button.h"

namespace homeroom {

/// The one button of the game, over any button or `TapArea` of the kit, which gives it its looks and names its sounds.
class ReactiveButton : public widgets::Item, public IButton {
public:
    /// An empty name makes the owner itself the button: a view whose root is a `Tile`, for example.
    ReactiveButton(const widgets::Item& owner, std::string_view name);
    ReactiveButton(const ReactiveButton&) = delete;
    ReactiveButton& operator=(const ReactiveButton&) = delete;
    ~ReactiveButton() override { _subscriptions.Dispose(); }

    rx::ReadOnlyProperty<bool> IsInteractable() const override { return _isInteractable; }
    void SetInteractable(bool interactable) override { _isInteractable.SetValue(interactable); }

    rx::Observable<Unit> OnClickAsObservable() const override;
    rx::Observable<Unit> OnPointerUpAsObservable() const override;
    rx::Observable<Unit> OnPointerDownAsObservable() const override;
    rx::Observable<Unit> OnClickNonInteractableAsObservable() const override;
    rx::Observable<Unit> OnPointerUpNonInteractableAsObservable() const override;
    rx::Observable<Unit> OnPointerDownNonInteractableAsObservable() const override;
    rx::Observable<Unit> OnDownRampedAsObservable() const override { return _repeats; }
    rx::Observable<bool> OnClickInteractable() const override { return _clicks; }

    /// Ends the press in progress with a release, and no click.
    void CancelButtonClick() const { _area.CancelPress(); }

private:
    void OnPressed();
    void OnReleased();
    void OnClicked();
    void OnHoldTick();

    widgets::PointerArea _area;
    rx::Property<bool> _isInteractable;
    // Each carries whether the button was interactable.
    rx::Subject<bool> _presses = rx::Subject<bool>::Isolating();
    rx::Subject<bool> _releases = rx::Subject<bool>::Isolating();
    rx::Subject<bool> _clicks = rx::Subject<bool>::Isolating();
    rx::Subject<> _repeats;
    int _holdRampTicks = 0;
    int _holdRampTargetTicks = 0;
    rx::SerialDisposable _hold;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace homeroom
