/*
 * Defines the key under which a class is compared, hashed and saved, along with named constants
 * for the classes of both schools. The parts have to agree: comparison and hash use the same two
 * fields, and the constants are also gathered in one array.
 */
#pragma once

#include <array>
#include <compare>
#include <functional>
#include <string>

#include "game/school_day/ids/school_id.h"
#include "platform/json/fields.h"

namespace homeroom {

/// Names a class by its number within a school: 0 is class A, 5 is class F.
struct ClassId {
    // The field has the same name as its type, so the type has to be written with its namespace
    // inside this struct.
    homeroom::SchoolId SchoolId;
    int ClassValue = 0;
    JSON_FIELDS(SchoolId, ClassValue);

    constexpr ClassId() = default;
    constexpr ClassId(homeroom::SchoolId schoolId, int value) : SchoolId(schoolId), ClassValue(value) {
        // The report is not constexpr, so a constant with a negative number fails to compile,
        // while at run time the same mistake is reported. Zero is valid: it is class A.
        if (value < 0) ReportNegativeValue();
    }

    std::string ToString() const;

    // Compares in order of declaration, school first and then number, so a school's classes sort
    // together. Swapping the fields would change that order.
    auto operator<=>(const ClassId&) const = default;

private:
    static void ReportNegativeValue();
};

namespace ClassGlossary {

inline constexpr ClassId FirstSchool_A{SchoolGlossary::FirstSchool, 0};
inline constexpr ClassId FirstSchool_B{SchoolGlossary::FirstSchool, 1};
inline constexpr ClassId FirstSchool_C{SchoolGlossary::FirstSchool, 2};
inline constexpr ClassId FirstSchool_D{SchoolGlossary::FirstSchool, 3};
inline constexpr ClassId FirstSchool_E{SchoolGlossary::FirstSchool, 4};
inline constexpr ClassId FirstSchool_F{SchoolGlossary::FirstSchool, 5};

inline constexpr ClassId School002_A{SchoolGlossary::SecondSchool, 0};
inline constexpr ClassId School002_B{SchoolGlossary::SecondSchool, 1};
inline constexpr ClassId School002_C{SchoolGlossary::SecondSchool, 2};
inline constexpr ClassId School002_D{SchoolGlossary::SecondSchool, 3};
inline constexpr ClassId School002_E{SchoolGlossary::SecondSchool, 4};
inline constexpr ClassId School002_F{SchoolGlossary::SecondSchool, 5};

// Kept by hand: a new constant above has to be added here too, while the size is deduced.
inline constexpr std::array All{FirstSchool_A, FirstSchool_B, FirstSchool_C, FirstSchool_D,
                                FirstSchool_E, FirstSchool_F, School002_A,   School002_B,
                                School002_C,   School002_D,   School002_E,   School002_F};

}  // namespace ClassGlossary

}  // namespace homeroom

template <>
struct std::hash<homeroom::ClassId> {
    size_t operator()(const homeroom::ClassId& id) const {
        // The factor makes the two parts weigh differently, so that raising one and lowering the
        // other by the same amount does not give the same hash.
        return hash<homeroom::SchoolId>()(id.SchoolId) * 31 + hash<int>()(id.ClassValue);
    }
};
