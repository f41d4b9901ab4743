/*
 * Offers the permanent income bonus as two observable properties, ready for display. The
 * implementation keeps both up to date from one subscription made in its constructor, so views
 * only read them and calculate nothing.
 */
#pragma once

#include <string>

#include "platform/rx/property.h"

namespace homeroom {

class IGameItemCollectionModel;

/// The permanent income bonus, as the HUD and the exam results show it.
class IPermanentBoostInfoProvider {
public:
    virtual ~IPermanentBoostInfoProvider() = default;

    // False while the bonus is 0, when the text would only say "+0%".
    virtual rx::ReadOnlyProperty<bool> PermanentBoostBonusVisible() const = 0;
    /// A coin and "+25%".
    virtual rx::ReadOnlyProperty<std::string> PermanentBonusPercent() const = 0;
};

struct PermanentBoostInfoProviderDeps {
    IGameItemCollectionModel& _gameItemCollectionModel;
    IDisposer& _disposer;
};

class PermanentBoostInfoProvider final : public IPermanentBoostInfoProvider, private PermanentBoostInfoProviderDeps {
public:
    using Deps = PermanentBoostInfoProviderDeps;
    explicit PermanentBoostInfoProvider(Deps deps);

    rx::ReadOnlyProperty<bool> PermanentBoostBonusVisible() const override { return _isVisible; }
    rx::ReadOnlyProperty<std::string> PermanentBonusPercent() const override { return _percent; }

private:
    // Written before the text on each change, so an observer of this flag that reads the text at
    // once still sees the previous one.
    rx::Property<bool> _isVisible;
    rx::Property<std::string> _percent;
};

}  // namespace homeroom
