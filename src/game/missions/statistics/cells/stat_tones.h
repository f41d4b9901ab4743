#pragma once

#include <string>

namespace homeroom {

enum class StudentStatKind;
struct AreaLooksConfig;
struct SchoolAreasConfig;

struct StatTonesDeps {
    const SchoolAreasConfig& _areasConfig;
    const AreaLooksConfig& _looks;
};

/// Gives each subject the colour of its classroom.
class StatTones final : private StatTonesDeps {
public:
    using Deps = StatTonesDeps;
    explicit StatTones(Deps deps) : Deps(deps) {}

    /// A tone of the kit.
    std::string ToneOf(StudentStatKind kind) const;
};

}  // namespace homeroom
