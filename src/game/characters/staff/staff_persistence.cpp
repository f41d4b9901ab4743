/*
 * Keeps the teachers of the current school, each as a savegame record with a live object on top.
 * Create() and SetupInitialStaff() write the record first and then load the object from it, and
 * the object's setters write back to that record. A school without a teacher of its own gets a
 * fixed first one. A rise in prestige works on the records alone: it dismisses the standard
 * teachers, keeps the premium ones and puts one teacher into the first classroom.
 */
#include "game/characters/staff/staff_persistence.h"

#include "game/characters/names/character_names_data_pool.h"
#include "game/characters/staff/staff_config.h"
#include "game/characters/staff/staff_savegame.h"
#include "game/school_day/progress/progress_model.h"

namespace homeroom {
namespace {

constexpr int FirstTeacherVisualVariant = 1;

/// The teacher with whom a school starts.
struct FirstTeacher {
    Guid Id;
    AreaId Classroom;
    StudentStatKind Subject;
};

// The ids are fixed, so storing a school's first teacher again replaces the same record instead of
// adding another. A new school needs a branch here, or this throws.
FirstTeacher FirstTeacherOf(SchoolId school) {
    if (school == SchoolGlossary::FirstSchool) {
        return {Guid::Parse("05d12d65-0e45-4023-a36b-ce549bf73add"), AreaGlossary::Classroom1,
                StudentStatKind::Literature};
    }
    if (school == SchoolGlossary::SecondSchool) {
        return {Guid::Parse("aac652c9-7270-4fe3-80c0-7576a4defbfd"), AreaGlossary::School002Classroom1,
                StudentStatKind::ComputerScience};
    }
    throw ArgumentOutOfRangeException("CurrentSchoolId: School not prepared.");
}

int LevelOf(const StaffSavegame& teacher, StudentStatKind kind) {
    const auto found = teacher.StatBonusLevels.find(kind);
    // A missing stat counts as level 0, so teachers without the subject can still be compared.
    return found == teacher.StatBonusLevels.end() ? 0 : found->second;
}

}  // namespace

StaffPersistence::StaffPersistence(Deps deps, Guid id, StaffSavegame& savegame, IDisposer& disposer)
    : Deps(deps),
      _id(id),
      _savegame(savegame),
      _assignedArea(rx::Persisted(savegame.AssignedArea, disposer)),
      _visualVariant(rx::Persisted(savegame.VisualVariant, disposer)),
      _isPremium(rx::Persisted(savegame.IsPremium, disposer)) {}

const std::string& StaffPersistence::Name() const {
    // The name is made on first use and kept in the record, so it stays the same afterwards. The
    // gender comes from the variant, which must therefore be set before anyone asks for the name.
    if (_savegame.Name.empty()) {
        _savegame.Name = _names->GenerateName(_id, _config.ByVisualVariant(_savegame.VisualVariant).Gender);
    }
    return _savegame.Name;
}

void StaffPersistence::SetName(std::string name) {
    _savegame.Name = std::move(name);
}

const OrderedMap<StudentStatKind, int>& StaffPersistence::StatBonusLevels() const {
    return _savegame.StatBonusLevels;
}

void StaffPersistence::SetStatModifier(StudentStatKind kind, int value) {
    // Adds the stat or replaces its level; levels are not summed.
    _savegame.StatBonusLevels[kind] = value;
}

void StaffPersistenceRepository::SetupInitialStaff() {
    // This has to come before the loop, so that a first teacher stored here is loaded with the
    // rest.
    if (!HasTeacherOfItsOwn()) StoreFirstTeacher();
    for (const auto& [id, record] : _savegame.StaffSavegames) {
        // Skipping loaded ids allows a second call, which picks up new records only.
        if (!Contains(id)) Load(id);
    }
}

IStaffPersistence& StaffPersistenceRepository::Create(Guid id, AreaId assignedAreaId, int visualVariant) {
    // A teacher who exists keeps their record; loading them again throws.
    if (!Contains(id)) {
        StaffSavegame& record = _savegame.StaffSavegames[id];
        record.AssignedArea = assignedAreaId;
        record.VisualVariant = visualVariant;
    }
    return Load(id);
}

void StaffPersistenceRepository::RemoveStaff(Guid id) {
    _savegame.StaffSavegames.erase(id);
    // Disposing the scope ends what was tied to the disposer handed out in Load().
    _scopes.RemoveAndDispose(id);
}

IStaffPersistence* StaffPersistenceRepository::ByAssignedArea(AreaId areaId) const {
    for (const auto& teacher : Elements()) {
        // The first match wins. Asked for AreaGlossary::None, this finds a teacher who has no
        // classroom.
        if (teacher->AssignedArea().Value() == areaId) return teacher.get();
    }
    return nullptr;
}

void StaffPersistenceRepository::ResetCurrentTeachersBecauseOfPrestigeIncrease() {
    const FirstTeacher first = FirstTeacherOf(_progressModel.CurrentSchoolId().Value());
    std::vector<Guid> dismissed;
    StaffSavegame* best = nullptr;
    for (auto& [id, record] : _savegame.StaffSavegames) {
        if (!record.IsPremium) {
            // The ids are collected now and erased later, because erasing inside the loop could
            // invalidate its iterator.
            dismissed.push_back(id);
            continue;
        }
        record.AssignedArea = AreaGlossary::None;
        // On a tie the later record wins: levels 2, 3 and 3 choose the third teacher.
        if (!best || LevelOf(record, first.Subject) >= LevelOf(*best, first.Subject)) best = &record;
    }
    for (const Guid id : dismissed) {
        _savegame.StaffSavegames.erase(id);
    }

    // Without a premium teacher the school starts again with its first one.
    if (!best) return StoreFirstTeacher();
    best->AssignedArea = first.Classroom;
}

IStaffPersistence& StaffPersistenceRepository::Load(Guid id) {
    // The record must exist already, as at() throws for an unknown id.
    const auto teacher = _factory.Create(id, _savegame.StaffSavegames.at(id), _scopes.DisposerById(id));
    _staff.Add(id, teacher);
    return *teacher;
}

bool StaffPersistenceRepository::HasTeacherOfItsOwn() const {
    // A reward can send a teacher to a school that has never been visited.
    return std::ranges::any_of(_savegame.StaffSavegames, [this](const auto& entry) {
        const bool wasGranted = std::ranges::count(_config.CustomTeachers, entry.first, &TeacherSettings::Id) > 0;
        // A granted teacher counts once they have a classroom. If the only record is a granted
        // teacher without one, the answer is false and the school still gets its first teacher.
        return !wasGranted || entry.second.AssignedArea != AreaGlossary::None;
    });
}

void StaffPersistenceRepository::StoreFirstTeacher() {
    const FirstTeacher first = FirstTeacherOf(_progressModel.CurrentSchoolId().Value());
    // The whole record is replaced, so name, levels and premium state go back to their defaults.
    _savegame.StaffSavegames[first.Id] = {.AssignedArea = first.Classroom, .VisualVariant = FirstTeacherVisualVariant};
}

}  // namespace homeroom
