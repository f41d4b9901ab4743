#pragma once

#include "platform/rx/property.h"

namespace homeroom {

/// All that a tutorial needs of a button.
class ITutorialButton {
public:
    virtual ~ITutorialButton() = default;
    /// Clicks while interactable.
    virtual rx::Observable<Unit> OnClickAsObservable() const = 0;
};

/// A button's events, split by whether it was interactable when they happened.
class IReadOnlyButton : public ITutorialButton {
public:
    virtual rx::ReadOnlyProperty<bool> IsInteractable() const = 0;

    virtual rx::Observable<Unit> OnPointerUpAsObservable() const = 0;
    virtual rx::Observable<Unit> OnPointerDownAsObservable() const = 0;
    virtual rx::Observable<Unit> OnClickNonInteractableAsObservable() const = 0;
    virtual rx::Observable<Unit> OnPointerUpNonInteractableAsObservable() const = 0;
    virtual rx::Observable<Unit> OnPointerDownNonInteractableAsObservable() const = 0;
    /// Repeats ever faster while the button is held.
    virtual rx::Observable<Unit> OnDownRampedAsObservable() const = 0;
    /// Every click, with whether the button was interactable.
    virtual rx::Observable<bool> OnClickInteractable() const = 0;
};

class IButton : public IReadOnlyButton {
public:
    bool Interactable() const { return IsInteractable().Value(); }
    virtual void SetInteractable(bool interactable) = 0;
};

/// The button is interactable while the command can execute, and executes it.
[[nodiscard]] rx::Disposable BindTo(const rx::Command<>& command, IButton& button);

}  // namespace homeroom
