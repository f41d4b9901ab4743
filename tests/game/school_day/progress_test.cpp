/*
 * Tests what a player keeps between schools: prestige levels, the school records in the savegame,
 * and exam scores. The progress fixture binds its own savegames into the container, so a test can
 * prepare them directly, act through the resolved models and read the outcome from the same
 * objects. Faulty savegame values have to be set before the model is first resolved. The exam test
 * needs no container and feeds a model from a small knowledge source.
 */
#include "game/school_day/exams/exams_model.h"
#include "game/school_day/exams/total_knowledge_provider.h"
#include "game/school_day/progress/progress_config.h"
#include "game/school_day/progress/progress_installer.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/progress/progress_savegame.h"
#include "game/school_day/progress/upgradeable_area_item_data_prestige.h"
#include "game/school_day/reputation/reputation_text.h"
#include "game/school_day/schools/school_persistence.h"
#include "game/school_day/schools/school_savegame.h"
#include "game/school_day/schools/schools_installer.h"
#include "repositories/repository_bindings.h"
#include "support/counted_scenes.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using namespace SchoolGlossary;

class Progress : public ScopeTest {
protected:
    Progress() {
        _container.BindInstance(_scenes).As<ISceneManagementService>();
        _container.BindInstance(_savegame);
        _container.BindInstance(_schools);
        BindDisposerRepository<SchoolId>(_container);
        InstallSchoolConfigs(_container);
        InstallSchoolCollection(_container);
        InstallProgress(_container);
    }

    ProgressModel& Model() { return Resolve<ProgressModel>(); }

    CountedScenes _scenes;
    ProgressSavegame _savegame;
    SchoolCollectionSavegame _schools = SchoolCollectionSavegame::Create();
};

TEST_F(Progress, EachSchoolHasItsOwnLevelAndASwitchIsNoPrestige) {
    const auto& raises = Record(Model().OnPrestigeRaised());
    const auto& config = Resolve<ProgressConfig>();
    // Divides the price after prestige by the raw price of the same desk and level, which leaves
    // just the multiplier. It resolves the data on each call, so it can be used again after a
    // switch of school.
    const auto priceFactor = [this] {
        const AreaItemId desk(1, AreaGlossary::Classroom1);
        return Resolve<IUpgradeableAreaItemData>().GetCost(desk, 2) /
               Resolve<IUpgradeableAreaItemDataRaw>().GetCost(desk, 2);
    };

    Model().Prestige();
    EXPECT_FALSE(_savegame.ShowPrestigeReward);
    EXPECT_EQ(priceFactor(), config.GetCostMultiplier(FirstSchool, 2));
    EXPECT_EQ(Resolve<IPrestigeCostProvider>().ReputationOffset(),
              config.GetReputationNeededForNextLevel(FirstSchool, 1));

    Model().ChangeCurrentSchoolIdTo(SecondSchool);
    // The level property follows the current school: the first school is at 2 by now, while the
    // second still starts at 1 with unchanged prices.
    EXPECT_EQ(Model().PrestigeLevel().Value(), 1);
    EXPECT_EQ(priceFactor(), 1);
    Model().Prestige();
    EXPECT_TRUE(_savegame.ShowPrestigeReward);
    Model().Prestige();
    Model().ChangeCurrentSchoolIdTo(FirstSchool);

    EXPECT_EQ(_savegame.PrestigeLevel, (OrderedMap<SchoolId, int>{{FirstSchool, 2}, {SecondSchool, 3}}));
    EXPECT_EQ(raises.size(), 3U);
    // Three prestiges and two switches each reload the game, which makes five, but the switches do
    // not count as raises.
    EXPECT_EQ(_scenes.GameReloads, 5);
}

TEST_F(Progress, NothingLeadsBeyondTheLastLevel) {
    // The savegame names an unknown school, has a level above the last one, and lacks the second
    // school. The expected repair falls back to the first school, lowers 9 to 5 and adds the
    // second at level 1.
    _savegame.CurrentSchoolId = SchoolId("third-school");
    _savegame.PrestigeLevel = {{FirstSchool, 9}};

    Model().Prestige();
    Model().CheatIncreasePrestige();

    EXPECT_EQ(_savegame.CurrentSchoolId, FirstSchool);
    EXPECT_EQ(_savegame.PrestigeLevel, (OrderedMap<SchoolId, int>{{FirstSchool, 5}, {SecondSchool, 1}}));
    EXPECT_EQ(_scenes.GameReloads, 0);
    EXPECT_EQ(TakeErrors().size(), 4U);
}

TEST_F(Progress, ACurrentSchoolWithoutARecordGetsOneThatIsSaved) {
    _savegame.CurrentSchoolId = SecondSchool;
    // Comes after the current school is set, since the installation is what ties the resolved
    // savegames to that school. The reputation written below lands in the new record itself, not
    // in a copy.
    InstallCurrentSchool(_container);
    Resolve<ReputationSavegame>().Reputation = 12;

    EXPECT_EQ(_schools.Schools.at(SecondSchool).ReputationSavegame.Reputation, 12);
    EXPECT_TRUE(_schools.Schools.at(SecondSchool).Unlocked);
}

TEST_F(Progress, ATeacherJoinsAnotherSchoolOnce) {
    auto& school = Resolve<ISchoolPersistenceRepository>().ByIdOrCreate(SecondSchool);
    const Guid id;
    school.AddTeacherOnInactiveSchool(id, true, "Ada", 22, {});
    // The id is already known, so this call changes nothing and the name stays Ada. Adding a
    // teacher creates the record but does not unlock the school.
    school.AddTeacherOnInactiveSchool(id, false, "Bob", 1, {});

    EXPECT_FALSE(school.IsUnlocked().Value());
    EXPECT_EQ(_schools.Schools.at(SecondSchool).StaffCollectionSavegame.StaffSavegames.at(id).Name, "Ada");
}

// Art can be changed by the test while Math stays at 47.96, which always adds 47.9 to the total
// once rounded down.
struct Knowledge : ITotalKnowledgeProvider {
    KnowledgeAverages MakeAverageSchoolKnowledge() const override {
        return {{StudentStatKind::Art, Art}, {StudentStatKind::Math, rx::ReadOnlyProperty<double>(47.96)}};
    }

    rx::Property<double> Art;
};

TEST(Exams, ScoresAreRoundedDownAndASlightDropIsForgiven) {
    Knowledge knowledge;
    ExamsModel model({knowledge});
    // The order matters, because the model remembers the score between exams. After 60, averages
    // of 59 and 58.95 still score 60, but 58.85 is too far below and gives 58.8. A rise to 70
    // counts at once.
    const std::pair<double, double> days[] = {{60.05, 60}, {59, 60}, {58.95, 60}, {58.85, 58.8}, {70, 70}};
    for (const auto& [average, score] : days) {
        knowledge.Art.SetValue(average);
        EXPECT_NEAR(model.MakeExams().CurrentTotalScore, score + 47.9, 1e-4) << average;
    }
    // Both inputs are exact in binary, so they are true ties and go to the even tenth. This
    // differs from the rounding down of the scores above.
    EXPECT_EQ(RoundToTenths(12.25), 12.2);
    EXPECT_EQ(RoundToTenths(12.75), 12.8);
}

}  // namespace
}  // namespace homeroom
