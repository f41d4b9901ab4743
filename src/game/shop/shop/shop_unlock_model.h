#pragma once

#include "platform/di/deps.h"
#include "platform/rx/property.h"

namespace homeroom {

class IIntroductionTutorialCollection;
class IStaffTutorialModel;

class IShopUnlockModel {
public:
    virtual ~IShopUnlockModel() = default;

    /// Once the introduction is over.
    virtual rx::ReadOnlyProperty<bool> IsUnlocked() const = 0;
    /// The same, except while the staff tutorial is under way.
    virtual rx::ReadOnlyProperty<bool> IsUnlockedAndAvailable() const = 0;
};

struct ShopUnlockModelDeps {
    IDisposer& _disposer;
    di::Lazy<IIntroductionTutorialCollection> _introductionTutorials;
    di::Lazy<IStaffTutorialModel> _staffTutorial;
};

/// The tutorials' steps need much of the game, which needs this; so it looks for them only once everything is made.
class ShopUnlockModel final : public IShopUnlockModel, public IInitializable, private ShopUnlockModelDeps {
public:
    using Deps = ShopUnlockModelDeps;
    explicit ShopUnlockModel(Deps deps) : Deps(deps) {}

    void Initialize() override;
    rx::ReadOnlyProperty<bool> IsUnlocked() const override { return _isUnlocked; }
    rx::ReadOnlyProperty<bool> IsUnlockedAndAvailable() const override { return _isUnlockedAndAvailable; }

private:
    rx::Property<bool> _isUnlocked{rx::NoValue};
    rx::Property<bool> _isUnlockedAndAvailable{rx::NoValue};
};

}  // namespace homeroom
