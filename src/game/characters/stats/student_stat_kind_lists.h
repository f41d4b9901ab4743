#pragma once

#include <vector>

#include "game/characters/stats/student_stat_kind.h"

namespace homeroom {

struct SchoolAreasConfig;

enum class StudentStatKindType { Undefined = 0, Knowledge = 1, SchoolView = 2 };

/// The stats that the current school's panels list.
class IStudentStatKindLists {
public:
    virtual ~IStudentStatKindLists() = default;

    /// One for each classroom, built or not.
    virtual const std::vector<StudentStatKind>& KnowledgeStats() const = 0;
    /// The same, and then happiness.
    virtual const std::vector<StudentStatKind>& SchoolViewStats() const = 0;
    /// Throws `ArgumentOutOfRangeException` for `Undefined`.
    const std::vector<StudentStatKind>& GetStatKindsFromType(StudentStatKindType type) const;
};

class StudentStatKindLists final : public IStudentStatKindLists {
public:
    struct Deps {
        const SchoolAreasConfig& _areasConfig;
    };
    explicit StudentStatKindLists(Deps deps);

    const std::vector<StudentStatKind>& KnowledgeStats() const override { return _knowledgeList; }
    const std::vector<StudentStatKind>& SchoolViewStats() const override { return _schoolViewList; }

private:
    std::vector<StudentStatKind> _knowledgeList;
    std::vector<StudentStatKind> _schoolViewList;
};

}  // namespace homeroom
