#pragma once

#include "game/tutorials/tutorial_sorting.h"
#include "platform/widgets/view.h"

namespace homeroom {

/// Covers the screen and swallows every tap.
class TutorialInputBlockerView final : public widgets::View {
public:
    static constexpr std::string_view File = "tutorials/InputBlocker.qml";
    explicit TutorialInputBlockerView(widgets::Instance instance) : View(std::move(instance)) {
        SetSorting(*this, TutorialSorting::InputBlocker);
    }
};

}  // namespace homeroom
