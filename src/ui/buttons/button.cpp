/*
 * Ties a command to a button in both directions and returns the two subscriptions as one.
 */
#include "ui/buttons/button.h"

namespace homeroom {

rx::Disposable BindTo(const rx::Command<>& command, IButton& button) {
    rx::CompositeDisposable both;
    // The button is captured by reference, so it must outlive these subscriptions.
    command.CanExecute().Subscribe([&button](bool can) { button.SetInteractable(can); }).AddTo(both);
    button.OnClickAsObservable().Subscribe([command] { command.Execute(); }).AddTo(both);
    return both;
}

}  // namespace homeroom
