/*
 * Declares the concrete savegame and the factory that makes it, either from JSON or from nothing.
 * The savegame keeps its id, version and records together, and hands out the records for changing
 * in place. Others see both classes mostly through their interfaces.
 */
#pragma once

#include "app/composition/savegame_data.h"
#include "app/savegame/savegame.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IClientVersionService;
class IMVPLogger;
class Loop;
class MissionsData;

class Savegame final : public ISavegame {
public:
    const std::string& Id() const override { return _id; }
    int Version() const override { return _version; }
    SavegameData& Data() { return _data; }
    json::Value ToJson() const override;

    JSON_FIELDS_AS("Id, Version, Data", _id, _version, _data);
    JSON_REQUIRE_RECORDS;

private:
    // CreateNew sets the id and the version directly, since the class has no setters for them.
    friend class SavegameFactory;

    void* RecordOf(TypeId type) override;

    std::string _id;
    // Stays 0 until JSON is read into it or CreateNew sets the current version.
    int _version = 0;
    SavegameData _data;
};

// The factory inherits these privately and uses them as its own members. They are references, so
// what they refer to must outlive it.
struct SavegameFactoryDeps {
    Loop& _loop;
    IClientVersionService& _clientVersionService;
    IMVPLogger& _logger;
    const MissionsData& _missions;
};

class SavegameFactory final : public ISavegameFactory, public ISavegameLifecycleProvider, private SavegameFactoryDeps {
public:
    using Deps = SavegameFactoryDeps;
    explicit SavegameFactory(Deps deps) : Deps(deps) {}

    std::shared_ptr<ISavegame> Create(const json::Value& root) override;
    std::shared_ptr<ISavegame> CreateNew() override;
    rx::Observable<> OnLocalSavegameCreated() const override { return _onLocalSavegameCreated; }

private:
    MetaDataSavegame NewMetaData() const;
    /// What no play can lead to becomes 0, or a boost that was never watched, or what the tables know, and is logged.
    void RepairImpossibleValues(SavegameData& data) const;
    void RepairAmount(double& amount, std::string_view name) const;

    // Kept private so that only the factory can raise it; others get it as an Observable.
    rx::Subject<> _onLocalSavegameCreated;
};

}  // namespace homeroom
