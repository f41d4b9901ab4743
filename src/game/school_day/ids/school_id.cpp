/*
 * Gives school ids a text for messages and finds the scene at which a known school's levels begin.
 */
#include "game/school_day/ids/school_id.h"

#include <fmt/core.h>

#include "platform/base/errors.h"

namespace homeroom {
namespace {

// Levels follow on from these, so the first school's levels 1 to 5 take scenes 5 to 9. A sixth
// would land on the second school's first scene.
constexpr int FirstSchoolSceneIndex = 5;
constexpr int SecondSchoolSceneIndex = 10;

}  // namespace

std::string SchoolId::ToString() const {
    return fmt::format("SchoolId[{}]", Value());
}

int SchoolGlossary::SceneIndexOf(SchoolId school) {
    if (school == FirstSchool) return FirstSchoolSceneIndex;
    if (school == SecondSchool) return SecondSchoolSceneIndex;
    // A school added to the glossary ends up here until it gets a branch above.
    throw ArgumentOutOfRangeException(school.ToString() + " has no level scene.");
}

}  // namespace homeroom
