#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IConstructableAreaPersistenceRepository;
class IOpenPanelService;
struct RateUsSavegame;
struct SchoolConfig;

struct RateUsModelDeps {
    IDisposer& _disposer;
    RateUsSavegame& _savegame;
    const SchoolConfig& _school;
    IConstructableAreaPersistenceRepository& _constructableAreas;
    IOpenPanelService& _openPanelService;
};

/// Asks for a rating once, when work begins on the first school's second classroom.
class RateUsModel final : public IInitializable, private RateUsModelDeps {
public:
    using Deps = RateUsModelDeps;
    explicit RateUsModel(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void Ask();
};

}  // namespace homeroom
