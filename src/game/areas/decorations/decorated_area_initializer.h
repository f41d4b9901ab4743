#pragma once

#include "platform/di/scope.h"

namespace homeroom {

class IDecoratedAreaModel;
class IDecoratedAreaModelRepository;
class IDisposer;
class IUpgradeableAreaModel;
class IUpgradeableAreaModelPool;
class SchoolAreasView;
struct DecorationsConfig;
struct SchoolAreasConfig;

struct DecoratedAreaInitializerDeps {
    IDisposer& _disposer;
    const SchoolAreasConfig& _descriptions;
    const DecorationsConfig& _config;
    IUpgradeableAreaModelPool& _upgradeableAreas;
    IDecoratedAreaModelRepository& _decoratedAreas;
    SchoolAreasView& _views;
};

/// Gives every built area that can be decorated its model, and shows each model's coverings in the world.
class DecoratedAreaInitializer final : public IInitializable, private DecoratedAreaInitializerDeps {
public:
    using Deps = DecoratedAreaInitializerDeps;
    explicit DecoratedAreaInitializer(Deps deps) : Deps(deps) {}
    void Initialize() override;

private:
    void CreateModelFor(const IUpgradeableAreaModel& area);
    void Show(const IDecoratedAreaModel& area);
};

}  // namespace homeroom
