/*
 * Reads the roster of students from a table and answers who is in which class and what a student
 * looks like. The rows are loaded once and shared by all lookups, which search them linearly. Only
 * the class entity itself comes from a repository.
 */
#include "game/characters/students/student_data.h"

#include "game/school_day/classes/class_entity.h"
#include "platform/json/content.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

// One line of the table. The class is stored in two columns, which Class() joins into an id.
struct StudentRow {
    Guid StudentId;
    homeroom::SchoolId SchoolId;
    int ClassValue = 0;
    homeroom::CharacterGender CharacterGender = homeroom::CharacterGender::Male;
    int VisualVariation = 0;
    JSON_FIELDS(StudentId, SchoolId, ClassValue, CharacterGender, VisualVariation);

    ClassId Class() const { return {SchoolId, ClassValue}; }

    void Validate() const {
        // The class has to appear exactly once in the glossary, so a row cannot point to a class
        // that the game does not know.
        json::Require(ClassValue >= 0 && std::ranges::count(ClassGlossary::All, Class()) == 1, "no such class");
        // StudentModelOf takes the remainder of this number, which would be negative for a
        // negative one.
        json::Require(VisualVariation >= 0, "VisualVariation must not be negative");
    }
};

// The table is loaded on the first call and then kept until the program ends, so pointers to its
// rows stay valid.
const std::vector<StudentRow>& Roster() {
    static const auto roster = json::LoadTable<StudentRow>("tables/Students.csv");
    return roster;
}

const StudentRow* FindRow(Guid id) {
    const auto found = std::ranges::find(Roster(), id, &StudentRow::StudentId);
    return found == Roster().end() ? nullptr : &*found;
}

}  // namespace

// An id outside the roster gives null, but for a student the class is fetched with ById, which has
// no empty answer.
IClassEntity* StudentData::ClassPersistenceByStudentId(Guid id) const {
    const StudentRow* row = FindRow(id);
    return row ? &_classes.ById(row->Class()) : nullptr;
}

// Keeps the order of the table; a class without rows gives an empty list.
std::vector<Guid> StudentData::StudentsByClassId(ClassId id) const {
    std::vector<Guid> students;
    for (const StudentRow& row : Roster()) {
        if (row.Class() == id) students.push_back(row.StudentId);
    }
    return students;
}

CharacterPersonalityDto StudentData::PersonalityById(Guid characterId) const {
    const StudentRow* row = FindRow(characterId);
    if (!row) throw ArgumentOutOfRangeException(text::Format("Id: {0} not found", characterId));
    return {row->CharacterGender, row->VisualVariation};
}

}  // namespace homeroom
