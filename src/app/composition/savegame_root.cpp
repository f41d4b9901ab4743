/*
 * Turns parsed JSON into a savegame that play can start from, and a savegame back into JSON.
 * Create reads the tree, adds the tutorials that are missing and then replaces values that no play
 * can produce. CreateNew reads nothing and repairs nothing: it fills a default object with an id,
 * the current version and starting records. Both hand the result out as ISavegame, and JSON errors
 * leave Create as a LoadError.
 */
#include "app/composition/savegame_root.h"

#include <cmath>

#include <fmt/format.h>

#include "app/savegame/load_error.h"
#include "core/logging/logger.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "game/economy/boosts/boosts_bundle.h"
#include "game/missions/persistence/mission_savegame_repair.h"
#include "game/school_day/exams/exams_frequency_model.h"
#include "platform/json/mapping.h"
#include "platform/loop/loop.h"
#include "platform/text/format.h"
#include "ui/client_version/client_version_service.h"

namespace homeroom {
namespace {

/// A factor as it is stored, so that one a hair beside a good one does not read as that one.
std::string Exactly(double value) {
    // With "{}" fmt writes the shortest digits that read back as the same double, so
    // 2.0000000000000004 is not logged as 2. NaN and the infinities go to text::ToString instead.
    return std::isfinite(value) ? fmt::format("{}", value) : text::ToString(value);
}

}  // namespace

json::Value Savegame::ToJson() const {
    // These keys must match the names given to JSON_FIELDS_AS in the class, because Create reads
    // the tree back by them.
    json::Value root = json::Object{{"Id", _id}, {"Version", _version}};
    root.Set("Data", json::Write(_data));
    return root;
}

// Goes through the records and keeps the address of the one whose type matches. The pointer leads
// into _data, so it is valid only while this savegame lives, and the caller must cast it to
// exactly the type it asked for.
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
        // Only JSON errors are translated, with the first exception kept as the cause. Anything
        // else that is thrown above passes through unchanged.
        throw LoadError(LoadErrorReason::SavegameCreationError, "The savegame's records could not be read.",
                        std::current_exception());
    }
}

std::shared_ptr<ISavegame> SavegameFactory::CreateNew() {
    // Subscribers are told before the savegame is made, so whatever they do here happens without
    // it.
    _onLocalSavegameCreated.OnNext();
    auto savegame = std::make_shared<Savegame>();
    savegame->_id = Guid::NewGuid().ToString();
    savegame->_version = CurrentSavegameVersion;
    SavegameData& data = savegame->Data();
    data.TutorialPoolSavegame.AddMissingTutorials();
    data.MetaDataSavegame = NewMetaData();
    // Takes the player's local date, whereas the creation time in the metadata is in UTC.
    data.AdsSavegame.LastRewardCountReset.SetTime(_loop.LocalNow().Date());
    data.SchoolCollectionSavegame = SchoolCollectionSavegame::Create();
    return savegame;
}

void SavegameFactory::RepairImpossibleValues(SavegameData& data) const {
    RepairAmount(data.SuperCashSavegame.SuperCash, "gems");
    int64_t& playTime = data.SessionSavegame.OverallPlayTimeTicks;
    if (playTime < 0) {
        _logger.Error("The savegame's play time was {0} ticks, and is now 0", playTime);
        playTime = 0;
    }
    for (auto& [id, school] : data.SchoolCollectionSavegame.Schools) {
        RepairAmount(school.CashSavegame.Cash, text::Format("cash of {0}", id.Value()));
        // An exam gives the prestige level's offset at least, so a reputation below 0 comes from no play.
        RepairAmount(school.ReputationSavegame.Reputation, text::Format("reputation of {0}", id.Value()));
        AdBoostSavegame& boost = school.AdBoostSavegame;
        if (!IAdTimedBoostModel::CanBeGranted(boost)) {
            _logger.Error("The savegame's advert boost of {0}, a factor of {1} for {2} s, is dropped", id.Value(),
                          Exactly(boost.Factor), boost.ActiveTime);
            // The whole record goes back to its defaults, so no factor is left without its time,
            // or a time without its factor.
            boost = {};
        }
        int& examDays = school.ExamsSavegame.RemainingDaysUntilExam;
        // Only values above the limit are touched. One equal to MostDaysUntilExam stays, and a
        // larger one falls back to DaysPerExam, not to the limit itself.
        if (examDays > IExamsFrequencyModel::MostDaysUntilExam) {
            _logger.Error("The savegame's days until the exam of {0} were {1}, and are now {2}", id.Value(), examDays,
                          IExamsFrequencyModel::DaysPerExam);
            examDays = IExamsFrequencyModel::DaysPerExam;
        }
    }
    // The predicate also does the logging: false keeps a boost that can be granted, and true
    // removes the boost after its values have been logged.
    std::erase_if(data.BoostPoolSavegame.BoostSavegames, [this](const BoostSavegame& boost) {
        if (BoostsBundlesConfig::CanGrant(boost)) return false;
        _logger.Error("The savegame's boost bought with gems, a factor of {0} for {1} s, is dropped",
                      Exactly(boost.Factor), boost.ActiveTime);
        return true;
    });
    RepairMissionRecords(data.MissionFeatureSavegame, _missions, _logger);
}

void SavegameFactory::RepairAmount(double& amount, std::string_view name) const {
    // The finite test is needed for positive infinity, which would pass the second one. NaN and
    // negative numbers fail that by themselves: -5 and NaN become 0, while 0 and 12.5 stay.
    if (std::isfinite(amount) && amount >= 0) return;
    _logger.Error("The savegame's {0} was {1}, and is now 0", name, amount);
    amount = 0;
}

MetaDataSavegame SavegameFactory::NewMetaData() const {
    // A new savegame has the same version and build in both places: as those it was created with
    // and as its present ones.
    const std::string version = _clientVersionService.Version();
    const std::string build = _clientVersionService.Build();
    return {.CreatedAtUtc = _loop.UtcNow(),
            .ClientVersionCreatedAt = version,
            .ClientBuildCreatedAt = build,
            .ClientVersion = version,
            .ClientBuild = build};
}

}  // namespace homeroom
