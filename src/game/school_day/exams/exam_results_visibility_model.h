#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"

namespace homeroom {

class IJanitorTutorialModel;
class IOpenedPanelProvider;
class IStaffTutorialModel;

class IExamResultsVisibilityModel {
public:
    virtual ~IExamResultsVisibilityModel() = default;

    /// False while a panel or a tutorial must not be interrupted, and for a second after the last of them.
    virtual rx::ReadOnlyProperty<bool> CanBeDisplayedNow() const = 0;
};

struct ExamResultsVisibilityModelDeps {
    IDisposer& _disposer;
    IOpenedPanelProvider& _panels;
    // Tutorials, in turn, wait for exams.
    di::Lazy<IStaffTutorialModel> _staffTutorial;
    di::Lazy<IJanitorTutorialModel> _janitorTutorial;
};

class ExamResultsVisibilityModel final : public IExamResultsVisibilityModel,
                                         public IInitializable,
                                         private ExamResultsVisibilityModelDeps {
public:
    using Deps = ExamResultsVisibilityModelDeps;
    explicit ExamResultsVisibilityModel(Deps deps) : Deps(deps) {}

    void Initialize() override;

    rx::ReadOnlyProperty<bool> CanBeDisplayedNow() const override { return _canBeDisplayedNow; }

private:
    void SetBlocked(bool isBlocked);

    CustomLifecycle _waitLifecycle{_disposer};
    rx::Property<bool> _canBeDisplayedNow{true};
};

}  // namespace homeroom
