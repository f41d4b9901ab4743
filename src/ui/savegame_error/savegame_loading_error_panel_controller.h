#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class ISavegameLoadingErrorHandlerTrigger;
class OutwardLinks;
class SavegameLoadingErrorPanelView;
struct SavegameLoadingErrorDto;

struct SavegameLoadingErrorPanelControllerDeps {
    IDisposer& _disposer;
    ISavegameLoadingErrorHandlerTrigger& _trigger;
    OutwardLinks& _links;
    di::Lazy<SavegameLoadingErrorPanelView> _view;
};

/// Explains why start-up has stopped. There is no stack of panels yet, and this one never closes.
class SavegameLoadingErrorPanelController final : public IInitializable,
                                                  private SavegameLoadingErrorPanelControllerDeps {
public:
    using Deps = SavegameLoadingErrorPanelControllerDeps;
    explicit SavegameLoadingErrorPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void Open(const SavegameLoadingErrorDto& error);
};

}  // namespace homeroom
