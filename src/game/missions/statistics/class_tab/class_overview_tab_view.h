/*
 * Binds the parts of the class page to their names in the view file, and leaves both containers
 * for the controller to fill.
 */
#pragma once

#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

class ClassOverviewTabView final : public widgets::View {
public:
    using View::View;

    ReactiveButton PreviousButton{*this, "previousButton"};
    ReactiveButton NextButton{*this, "nextButton"};
    widgets::Item ClassAverageContainer{*this, "classAverages"};
    widgets::Item StudentsContainer{*this, "students"};

    void SetClassName(std::string_view name) { _className.SetText(name); }
    // Both go together, since stepping wraps around and neither end needs a button hidden.
    void SetButtonsVisible(bool visible) {
        PreviousButton.SetVisible(visible);
        NextButton.SetVisible(visible);
    }

private:
    widgets::Text _className{*this, "pageTitle"};
};

}  // namespace homeroom
