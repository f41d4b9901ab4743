/*
 * Carries the choice of package from whatever opens an offer to the panel that shows it. Openers
 * call `OpenFor`, and the panel reads `SelectedIapId` when it opens and again on purchase.
 */
#pragma once

#include "platform/rx/property.h"

namespace homeroom {

class IOpenPanelService;

class IFullscreenIapPackageModel {
public:
    virtual ~IFullscreenIapPackageModel() = default;

    virtual rx::ReadOnlyProperty<int> SelectedIapId() const = 0;
    /// Shows the package's offer over whatever is open, in place of any other offer.
    virtual void OpenFor(int iapId) = 0;
};

struct FullscreenIapPackageModelDeps {
    IOpenPanelService& _openPanelService;
};

class FullscreenIapPackageModel final : public IFullscreenIapPackageModel, private FullscreenIapPackageModelDeps {
public:
    using Deps = FullscreenIapPackageModelDeps;
    explicit FullscreenIapPackageModel(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<int> SelectedIapId() const override { return _selectedIapId; }
    void OpenFor(int iapId) override;

private:
    // Written only by `OpenFor` and not cleared on closing, so the id is still there for a
    // purchase made after the panel closes.
    rx::Property<int> _selectedIapId;
};

}  // namespace homeroom
