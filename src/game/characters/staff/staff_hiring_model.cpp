/*
 * Decides whether a teacher can be hired, takes the payment and creates the teacher with drawn or
 * preset levels. The constructor turns cash, gems, staff count and daily hires into the two
 * properties that Hire() and PremiumHire() test before they change anything. Both paths then pay,
 * create the teacher and announce the id last. Standard hires are counted against a daily limit
 * that starts afresh on a new day, while premium hires leave that count alone and get a special
 * level in the subject of the day.
 */
#include "game/characters/staff/staff_hiring_model.h"

#include "app/analytics/economy_transaction_payload_factory.h"
#include "app/analytics/engine_analytics.h"
#include "app/time/time_service.h"
#include "core/logging/guard.h"
#include "core/random/random_generator.h"
#include "game/characters/staff/staff_config.h"
#include "game/characters/staff/staff_hiring_persistence.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/currency/super_cash_persistence.h"
#include "game/school_day/progress/prestige_cost_model.h"
#include "game/school_day/schools/school_areas_config.h"
#include "game/tutorials/persistence/tutorial_persistence.h"

namespace homeroom {
namespace {

// Each row adds its level as an outcome with its own weight, so both the standard and the premium
// table can be used.
RandomGenerator<int> WeightedLevels(const auto& rows, IRandomRangeProvider& random) {
    RandomGenerator<int> levels(random);
    for (const auto& row : rows) {
        levels.AddOutcome(row.Level, row.ProbabilityWeight);
    }
    return levels;
}

}  // namespace

StaffHiringModel::StaffHiringModel(Deps deps) : Deps(deps), _subjects(_areasConfig.SchoolStats()) {
    // The count is kept when the stored hiring day is today, so starting the game again on the
    // same day does not give new hires.
    _localTimeService.CurrentDay()
        .Where([this](Day today) { return today != ToDay(_persistence.LatestHiringDay().Value()); })
        .Subscribe([this] { ResetDailyHires(); })
        .AddTo(_disposer);

    const auto teacherCount = _teachers.Elements().ObserveCountChanged(true);
    // The sources only say when to check again. Their values are ignored, and the helpers read the
    // current state.
    _canHire = rx::CombineLatest(_cashPersistence.Cash(), teacherCount, CurrentDayHires())
                   .Select([this] {
                       return HaveEnoughCashForHiring() && HaveEnoughStaffSlotsForHiring() &&
                              HaveNotSurpassedDailyLimitOnHiring();
                   })
                   .ToReadOnlyProperty(_disposer);
    // The daily count is no source here, as premium hires have no daily limit.
    _canPremiumHire =
        rx::CombineLatest(_superCashPersistence.SuperCash(), teacherCount)
            .Select([this] { return HaveEnoughSuperCashForPremiumHiring() && HaveEnoughStaffSlotsForHiring(); })
            .ToReadOnlyProperty(_disposer);
    // The cheat offset is a source as well, so changing it moves the subject at once.
    _knowledgeOfTheDay =
        rx::CombineLatest(_localTimeService.CurrentDay(), _cheatDayOffset)
            .Select([this](Day today, int offset) { return SubjectOfDay(DaysSince2021(today) + offset); })
            .ToReadOnlyProperty(_disposer);
}

Guid StaffHiringModel::Hire() {
    // This has to be read before the payment, which can itself turn the property false.
    if (!Guard::IsTrue(_canHire.Value(), "CanHire.Value")) return Guid::Empty();
    _engineAnalytics.LogStaffHired();
    _cashPersistence.DeductCash(HiringPrice());

    const Guid id = Guid::NewGuid();
    // The preset teacher comes only while the tutorial is open and nobody on the staff matches the
    // preset. In the other cases the teacher is random.
    if (_tutorials[TutorialType::StaffTutorial].IsCompleted().Value() || HasTutorialTeacher()) {
        RandomizeTeacher(id);
    } else {
        GenerateTutorialTeacher(id);
    }
    // The day is stored with the count, or the next check in the constructor would take today's
    // hires for an older day's and clear them.
    _persistence.LatestHiringDay().SetValue(ToDateTime(_localTimeService.CurrentDay().Value()));
    // With a limit of 3, the third hire makes the count 3, and 3 < 3 closes hiring until the count
    // is reset.
    _persistence.HiresDoneToday().SetValue(CurrentDayHires().Value() + 1);
    // Announced last, so a listener already finds the teacher stored and the count raised.
    _hiredStandardTeacher.OnNext(id);
    return id;
}

Guid StaffHiringModel::PremiumHire() {
    if (!Guard::IsTrue(_canPremiumHire.Value(), "CanPremiumHire.Value")) return Guid::Empty();
    // Read once, so the payment record and the teacher's special level name the same subject.
    const StudentStatKind subject = _knowledgeOfTheDay.Value();
    _engineAnalytics.LogPremiumStaffHired();
    _superCashPersistence.DeductSuperCash(PremiumHiringPrice(),
                                          _payloadFactory->PremiumTeacherHired(PremiumHiringPrice(), subject));

    IStaffPersistence& teacher = RandomizeTeacher(Guid::NewGuid());
    teacher.IsPremium().SetValue(true);
    // This must follow RandomizeTeacher(), which gives each subject an ordinary level and would
    // overwrite the premium one.
    teacher.SetStatModifier(subject, WeightedLevels(_config.StatPremiumLevels, _random).GetRandom());
    _hiredPremiumTeacher.OnNext(teacher.Id());
    return teacher.Id();
}

double StaffHiringModel::HiringPrice() const {
    // The price moves with the prestige multiplier: a base of 100 and a multiplier of 1.5 make
    // 150.
    return _config.HiringPrice * _prestigeCostProvider.TeachersCostMultiplier();
}

double StaffHiringModel::PremiumHiringPrice() const {
    return _config.PremiumHiringPrice;
}

int StaffHiringModel::LowestPremiumLevel() const {
    // The list must not be empty, which StaffConfig::Validate() ensures.
    return std::ranges::min(_config.StatPremiumLevels, {}, &StaffPremiumStatLevel::Level).Level;
}

int StaffHiringModel::MaxSlots() const {
    return _config.MaxSlots;
}

int StaffHiringModel::HiringLimitPerDay() const {
    return _config.HiringLimitPerDay;
}

rx::ReadOnlyProperty<int> StaffHiringModel::CurrentDayHires() const {
    return _persistence.HiresDoneToday();
}

rx::ReadOnlyProperty<double> StaffHiringModel::RemainingKnowledgeOfTheDaySeconds() const {
    return _localTimeService.SecondsUntilMidnight();
}

bool StaffHiringModel::HaveEnoughCashForHiring() const {
    return _cashPersistence.Cash().Value() >= HiringPrice();
}

bool StaffHiringModel::HaveEnoughSuperCashForPremiumHiring() const {
    return _superCashPersistence.SuperCash().Value() >= PremiumHiringPrice();
}

bool StaffHiringModel::HaveEnoughStaffSlotsForHiring() const {
    // Standard and premium teachers share the same slots.
    return _teachers.Elements().Count() < MaxSlots();
}

bool StaffHiringModel::HaveNotSurpassedDailyLimitOnHiring() const {
    return CurrentDayHires().Value() < HiringLimitPerDay();
}

void StaffHiringModel::ResetDailyHires() {
    _persistence.HiresDoneToday().SetValue(0);
}

StudentStatKind StaffHiringModel::SubjectOfDay(int dayNumber) const {
    // The number is negative on a device whose calendar is set before 2021.
    const int count = static_cast<int>(_subjects.size());
    // In C++ the remainder of a negative number is not positive, hence the added count. With 5
    // subjects, day -1 gives -1, then 4, and stays 4; day 7 gives 2, then 7, then 2 again. There
    // must be at least one subject, or this divides by zero.
    return _subjects[(dayNumber % count + count) % count];
}

IStaffPersistence& StaffHiringModel::RandomizeTeacher(Guid id) {
    IStaffPersistence& teacher =
        _teachers.Create(id, AreaGlossary::None, _random.Range(1, _config.TotalVisualVariants()));
    const auto levels = WeightedLevels(_config.StaffStats, _random);
    for (const StudentStatKind subject : _subjects) {
        teacher.SetStatModifier(subject, levels.GetRandom());
    }
    teacher.SetStatModifier(StudentStatKind::Happiness, levels.GetRandom());
    return teacher;
}

bool StaffHiringModel::HasTutorialTeacher() const {
    const TeacherSettingsWithoutId& preset = _config.TutorialTeacherDto;
    return std::ranges::any_of(_teachers.Elements(), [&](const auto& teacher) {
        // The variant is compared first because asking for a name makes one up and stores it for a
        // teacher who has none.
        return teacher->VisualVariant().Value() == preset.VisualVariance && teacher->Name() == preset.Name;
    });
}

void StaffHiringModel::GenerateTutorialTeacher(Guid id) {
    const TeacherSettingsWithoutId& preset = _config.TutorialTeacherDto;
    IStaffPersistence& teacher = _teachers.Create(id, AreaGlossary::None, preset.VisualVariance);
    for (const auto& [kind, level] : preset.Stats) {
        teacher.SetStatModifier(kind, level);
    }
    // Setting the name here keeps Name() from generating one.
    teacher.SetName(preset.Name);
}

}  // namespace homeroom
