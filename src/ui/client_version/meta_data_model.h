#pragma once

#include "platform/di/scope.h"

namespace homeroom {

class IClientVersionService;
class IDisposer;
class ISavegameScheduler;
class IUtcTimeService;
struct MetaDataSavegame;

struct MetaDataModelDeps {
    MetaDataSavegame& _savegame;
    ISavegameScheduler& _savegameScheduler;
    IUtcTimeService& _timeService;
    IClientVersionService& _clientVersionService;
    IDisposer& _disposer;
};

/// Stamps the savegame with the time and the build before every full save.
class MetaDataModel final : public IInitializable, private MetaDataModelDeps {
public:
    using Deps = MetaDataModelDeps;
    explicit MetaDataModel(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void Stamp();
};

}  // namespace homeroom
