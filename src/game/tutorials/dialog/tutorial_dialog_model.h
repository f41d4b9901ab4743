#pragma once

#include <span>
#include <string>

#include "game/tutorials/tutorial_type.h"
#include "platform/rx/property.h"
#include "platform/rx/subject.h"

namespace homeroom {

struct TutorialDialogConfig;

/// The one dialog that all tutorials share.
class ITutorialDialogModel {
public:
    virtual ~ITutorialDialogModel() = default;

    /// The term of the page that shows, or empty.
    virtual rx::ReadOnlyProperty<std::string> DialogText() const = 0;
    virtual rx::ReadOnlyProperty<bool> HasNextPage() const = 0;
    virtual rx::Observable<> DialogCompleted() const = 0;

    /// Replaces the dialog that shows. One without pages completes at once.
    virtual void ShowDialog(TutorialType tutorialType, int dialogTextId) = 0;
    virtual void Continue() = 0;
};

struct TutorialDialogModelDeps {
    const TutorialDialogConfig& _config;
};

class TutorialDialogModel final : public ITutorialDialogModel, private TutorialDialogModelDeps {
public:
    using Deps = TutorialDialogModelDeps;
    explicit TutorialDialogModel(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<std::string> DialogText() const override { return _dialogText; }
    rx::ReadOnlyProperty<bool> HasNextPage() const override { return _hasNextPage; }
    rx::Observable<> DialogCompleted() const override { return _dialogCompleted; }

    void ShowDialog(TutorialType tutorialType, int dialogTextId) override;
    void Continue() override;

private:
    std::span<const std::string> _pagesLeft;
    rx::Property<std::string> _dialogText;
    rx::Property<bool> _hasNextPage;
    rx::Subject<> _dialogCompleted;
};

}  // namespace homeroom
