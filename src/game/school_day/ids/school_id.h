#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "repositories/text_id.h"

namespace homeroom {

/// Names a school. `Value()` is what files hold; `ToString()` is for messages.
class SchoolId : public TextId<SchoolId> {
public:
    constexpr SchoolId() = default;
    constexpr explicit SchoolId(std::string_view value) : TextId(value, "SchoolId") {}

    std::string ToString() const;
};

namespace SchoolGlossary {

inline constexpr SchoolId FirstSchool{"first-school"};
inline constexpr SchoolId SecondSchool{"second-school"};

inline constexpr std::array All{FirstSchool, SecondSchool};

/// The school's first level scene; prestige level L plays that index + L - 1. Throws for an unknown school.
int SceneIndexOf(SchoolId school);

}  // namespace SchoolGlossary

}  // namespace homeroom

template <>
struct std::hash<homeroom::SchoolId> {
    size_t operator()(homeroom::SchoolId id) const { return hash<string_view>()(id.Value()); }
};
