#include "app/composition/savegame_root.h"

#include <cmath>

#include "app/savegame/load_error.h"
#include "core/logging/logger.h"
#include "platform/json/mapping.h"
#include "platform/loop/loop.h"
#include "platform/text/format.h"
#include "ui/client_version/client_version_service.h"

namespace homeroom {

json::Value Savegame::ToJson() const {
    json::Value root = json::Object{{"Id", _id}, {"Version", _version}};
    root.Set("Data", json::Write(_data));
    return root;
}

void* Savegame::RecordOf(TypeId type) {
    void* found = nullptr;
    _data.VisitJsonFields([&]<class... Records>(Records&... records) {
        ((found = TypeIdOf<Records>() == type ? &records : found), ...);
    });
    if (!found) throw ArgumentException("That type is not a top-level record of the savegame.");
    return found;
}

std::shared_ptr<ISavegame> SavegameFactory::Create(const json::Value& root) {
    try {
        auto savegame = std::make_shared<Savegame>(json::Read<Savegame>(root));
        savegame->Data().TutorialPoolSavegame.AddMissingTutorials();
        RepairImpossibleValues(savegame->Data());
        return savegame;
    } catch (const json::JsonException&) {
        throw LoadError(LoadErrorReason::Unknown, "Could not find the savegame file.", std::current_exception(),
                        ToString(LoadErrorReason::SavegameCreationError));
    }
}

std::shared_ptr<ISavegame> SavegameFactory::CreateNew() {
    _onLocalSavegameCreated.OnNext();
    auto savegame = std::make_shared<Savegame>();
    savegame->_id = Guid::NewGuid().ToString();
    savegame->_version = CurrentSavegameVersion;
    SavegameData& data = savegame->Data();
    data.TutorialPoolSavegame.AddMissingTutorials();
    data.MetaDataSavegame = NewMetaData();
    data.AdsSavegame.LastRewardCountReset.SetTime(_loop.LocalNow().Date());
    data.SchoolCollectionSavegame = SchoolCollectionSavegame::Create();
    return savegame;
}

void SavegameFactory::RepairImpossibleValues(SavegameData& data) const {
    RepairAmount(data.SuperCashSavegame.SuperCash, "gems", false);
    for (auto& [id, school] : data.SchoolCollectionSavegame.Schools) {
        RepairAmount(school.CashSavegame.Cash, text::Format("cash of {0}", id.Value()), false);
        RepairAmount(school.ReputationSavegame.Reputation, text::Format("reputation of {0}", id.Value()), true);
    }
}

void SavegameFactory::RepairAmount(double& amount, std::string_view name, bool mayBeNegative) const {
    if (std::isfinite(amount) && (mayBeNegative || amount >= 0)) return;
    _logger.Error("The savegame's {0} was {1}, and is now 0", name, amount);
    amount = 0;
}

MetaDataSavegame SavegameFactory::NewMetaData() const {
    const std::string version = _clientVersionService.Version();
    const std::string build = _clientVersionService.Build();
    return {.CreatedAtUtc = _loop.UtcNow(),
            .ClientVersionCreatedAt = version,
            .ClientBuildCreatedAt = build,
            .ClientVersion = version,
            .ClientBuild = build};
}

}  // namespace homeroom
