/*
 * Declares the hiring of teachers as three interfaces over one model: one to check and make hires,
 * one to hear of them, and one for cheats. Callers watch CanHire() or CanPremiumHire(), call the
 * matching hire method and get an id, and listeners receive the same id through the trigger. The
 * separate HaveEnough and HaveNotSurpassed checks are the parts from which the two properties are
 * built, so a caller can find out which condition fails.
 */
#pragma once

#include <vector>

#include "game/characters/stats/student_stat_kind.h"
#include "platform/base/guid.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"

namespace homeroom {

class ICashPersistence;
class IEconomyTransactionPayloadFactory;
class IEngineAnalytics;
class ILocalTimeService;
class IPrestigeCostProvider;
class IRandomRangeProvider;
class IStaffHiringPersistence;
class IStaffPersistence;
class IStaffPersistenceRepository;
class ISuperCashPersistence;
class ITutorialPoolPersistence;
struct SchoolAreasConfig;
struct StaffConfig;

/// Hires teachers: a few a day for cash, and any number of premium ones for gems.
class IStaffHiringModel {
public:
    virtual ~IStaffHiringModel() = default;

    // True while cash, a free slot and the daily limit all allow a standard hire.
    virtual rx::ReadOnlyProperty<bool> CanHire() const = 0;
    // True while gems and a free slot allow a premium hire. The daily limit plays no part.
    virtual rx::ReadOnlyProperty<bool> CanPremiumHire() const = 0;
    /// These two give the new teacher's id. If the hire is not possible they log an error and give the empty id.
    virtual Guid Hire() = 0;
    virtual Guid PremiumHire() = 0;

    // In cash, with the prestige multiplier applied, so it can change during play.
    virtual double HiringPrice() const = 0;
    // In gems, straight from the config without a multiplier.
    virtual double PremiumHiringPrice() const = 0;
    // The least that a premium teacher can get in the knowledge of the day.
    virtual int LowestPremiumLevel() const = 0;
    // The largest staff, counting standard and premium teachers together.
    virtual int MaxSlots() const = 0;
    virtual int HiringLimitPerDay() const = 0;
    // Counts standard hires only.
    virtual rx::ReadOnlyProperty<int> CurrentDayHires() const = 0;
    /// The subject in which today's premium teachers excel.
    virtual rx::ReadOnlyProperty<StudentStatKind> KnowledgeOfTheDay() const = 0;
    // Counts down to midnight, when the subject moves on.
    virtual rx::ReadOnlyProperty<double> RemainingKnowledgeOfTheDaySeconds() const = 0;

    // Having exactly the price is enough, here and for gems.
    virtual bool HaveEnoughCashForHiring() const = 0;
    virtual bool HaveEnoughSuperCashForPremiumHiring() const = 0;
    virtual bool HaveEnoughStaffSlotsForHiring() const = 0;
    virtual bool HaveNotSurpassedDailyLimitOnHiring() const = 0;
};

// Tells other code about hires without giving it the means to make one. The ids are sent after the
// teacher has been created and paid for.
class IStaffTrigger {
public:
    virtual ~IStaffTrigger() = default;

    virtual rx::Observable<Guid> HiredStandardTeacher() const = 0;
    virtual rx::Observable<Guid> HiredPremiumTeacher() const = 0;
    // Merges the two streams. A hire is announced on just one of them, so it arrives here once.
    rx::Observable<Guid> HiredAnyTeacher() const { return HiredStandardTeacher().Merge(HiredPremiumTeacher()); }
};

class IStaffHiringModelCheats {
public:
    virtual ~IStaffHiringModelCheats() = default;

    // Sets the count of standard hires to 0. The model also calls this itself when a new day
    // begins.
    virtual void ResetDailyHires() = 0;
    /// Shifts the knowledge of the day by that many days.
    virtual rx::Property<int> CheatDayOffset() const = 0;
};

// Passed as one struct and inherited privately by the model, whose methods use the members by
// name.
struct StaffHiringModelDeps {
    IDisposer& _disposer;
    const StaffConfig& _config;
    const SchoolAreasConfig& _areasConfig;
    IStaffPersistenceRepository& _teachers;
    IStaffHiringPersistence& _persistence;
    ICashPersistence& _cashPersistence;
    ISuperCashPersistence& _superCashPersistence;
    IPrestigeCostProvider& _prestigeCostProvider;
    ILocalTimeService& _localTimeService;
    ITutorialPoolPersistence& _tutorials;
    IRandomRangeProvider& _random;
    IEngineAnalytics& _engineAnalytics;
    // Resolved on use, which happens when a premium hire is paid.
    di::Lazy<IEconomyTransactionPayloadFactory> _payloadFactory;
};

class StaffHiringModel final : public IStaffHiringModel,
                               public IStaffTrigger,
                               public IStaffHiringModelCheats,
                               private StaffHiringModelDeps {
public:
    using Deps = StaffHiringModelDeps;
    explicit StaffHiringModel(Deps deps);

    rx::ReadOnlyProperty<bool> CanHire() const override { return _canHire; }
    rx::ReadOnlyProperty<bool> CanPremiumHire() const override { return _canPremiumHire; }
    Guid Hire() override;
    Guid PremiumHire() override;

    double HiringPrice() const override;
    double PremiumHiringPrice() const override;
    int LowestPremiumLevel() const override;
    int MaxSlots() const override;
    int HiringLimitPerDay() const override;
    rx::ReadOnlyProperty<int> CurrentDayHires() const override;
    rx::ReadOnlyProperty<StudentStatKind> KnowledgeOfTheDay() const override { return _knowledgeOfTheDay; }
    rx::ReadOnlyProperty<double> RemainingKnowledgeOfTheDaySeconds() const override;

    bool HaveEnoughCashForHiring() const override;
    bool HaveEnoughSuperCashForPremiumHiring() const override;
    bool HaveEnoughStaffSlotsForHiring() const override;
    bool HaveNotSurpassedDailyLimitOnHiring() const override;

    rx::Observable<Guid> HiredStandardTeacher() const override { return _hiredStandardTeacher; }
    rx::Observable<Guid> HiredPremiumTeacher() const override { return _hiredPremiumTeacher; }

    void ResetDailyHires() override;
    rx::Property<int> CheatDayOffset() const override { return _cheatDayOffset; }

private:
    // Goes round the subjects in order, one a day, and starts again after the last. Negative day
    // numbers are allowed.
    StudentStatKind SubjectOfDay(int dayNumber) const;
    // Creates a teacher without a classroom and draws a level for each subject and for happiness.
    // The reference lets PremiumHire() adjust the result.
    IStaffPersistence& RandomizeTeacher(Guid id);
    /// A player may hire before the tutorial does: the tutorial's teacher comes once.
    bool HasTutorialTeacher() const;
    // Creates the teacher with the look, levels and name of the config's tutorial preset, without
    // any draw.
    void GenerateTutorialTeacher(Guid id);

    // The school's subjects, read once in the constructor. Their order decides which subject
    // belongs to which day.
    std::vector<StudentStatKind> _subjects;
    // Added to the day number before the subject is chosen. It lives in memory alone and is not
    // written by this class to a savegame.
    rx::Property<int> _cheatDayOffset;
    rx::Subject<Guid> _hiredStandardTeacher;
    rx::Subject<Guid> _hiredPremiumTeacher;
    // These three are assigned in the constructor's body, from streams that end with _disposer.
    rx::ReadOnlyProperty<bool> _canHire;
    rx::ReadOnlyProperty<bool> _canPremiumHire;
    rx::ReadOnlyProperty<StudentStatKind> _knowledgeOfTheDay;
};

}  // namespace homeroom
