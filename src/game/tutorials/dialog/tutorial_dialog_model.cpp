/*
 * Steps through a dialog's pages by shrinking a span over the config's own strings, so the
 * config's pages must not change while a dialog shows.
 */
#include "game/tutorials/dialog/tutorial_dialog_model.h"

#include "game/tutorials/dialog/tutorial_dialog_config.h"

namespace homeroom {

void TutorialDialogModel::ShowDialog(TutorialType tutorialType, int dialogTextId) {
    _pagesLeft = _config.GetTextPages(tutorialType, dialogTextId);
    _hasNextPage.SetValue(!_pagesLeft.empty());
    Continue();
}

void TutorialDialogModel::Continue() {
    // With pages A and B, `ShowDialog` shows A, the next call shows B, and the one after that
    // clears the term and completes.
    if (_pagesLeft.empty()) {
        // Cleared first, because a listener to the completion may show another dialog, whose term
        // would otherwise be wiped.
        _dialogText.SetValue({});
        return _dialogCompleted.OnNext();
    }
    _dialogText.SetValue(_pagesLeft.front());
    _pagesLeft = _pagesLeft.subspan(1);
    _hasNextPage.SetValue(!_pagesLeft.empty());
}

}  // namespace homeroom
