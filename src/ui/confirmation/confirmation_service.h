#pragma once

#include <functional>
#include <string>

#include "platform/base/enum_names.h"
#include "platform/rx/subject.h"
#include "platform/widgets/item.h"

namespace homeroom {

/// The picture above the question.
enum class ConfirmationHeaderType { None = 0, SuperCashSpend = 1, NotEnoughSuperCash = 2 };
ENUM_NAMES(ConfirmationHeaderType, None, SuperCashSpend, NotEnoughSuperCash);

struct ConfirmationDto {
    std::string DescriptionText;
    /// The confirm button's caption.
    std::string ConfirmationText;
    /// Runs after the panel has closed. Closing it any other way runs nothing.
    std::function<void()> ConfirmationAction;
    /// Runs when the button is tapped while it is disabled.
    std::function<void()> ConfirmationActionDisabled;
    ConfirmationHeaderType HeaderType = ConfirmationHeaderType::None;
    std::string HeaderText;
    /// Moves into the panel, which destroys it when the next request comes. It needs a size of its own.
    widgets::Item ExtraContent;
    bool ConfirmationEnabled = true;
};

/// Asks the player to confirm an action. Requests are not queued, and without a level they are lost.
class IConfirmationService {
public:
    virtual ~IConfirmationService() = default;

    virtual rx::Observable<ConfirmationDto> OnNextConfirmationPanel() const = 0;
    virtual void ShowConfirmationPanel(const ConfirmationDto& request) = 0;
};

class ConfirmationService final : public IConfirmationService {
public:
    rx::Observable<ConfirmationDto> OnNextConfirmationPanel() const override { return _requests; }
    void ShowConfirmationPanel(const ConfirmationDto& request) override { _requests.OnNext(request); }

private:
    rx::Subject<ConfirmationDto> _requests;
};

}  // namespace homeroom
