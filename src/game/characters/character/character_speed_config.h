/*
 * Turns a share into a walking speed for students or staff, by interpolating between limits that
 * are read from JSON.
 */
#pragma once

#include <cmath>

#include "platform/json/fields.h"

namespace homeroom {

enum class CharacterSpeedKind { Student = 0, Staff = 1 };

/// In metres per second. The breaks of the schedules are measured for the students' least speed.
struct CharacterSpeedConfig {
    float StudentMaxSpeed = 0;
    float StudentMinSpeed = 0;
    float StaffMaxSpeed = 0;
    float StaffMinSpeed = 0;
    JSON_FIELDS(StudentMaxSpeed, StudentMinSpeed, StaffMaxSpeed, StaffMinSpeed);

    // Limits of 1 and 3 with a percentage of 0.5 give 2. A percentage outside 0 to 1 is not
    // clamped and goes past the limits.
    float Speed(CharacterSpeedKind kind, float percentage) const {
        return kind == CharacterSpeedKind::Student ? std::lerp(StudentMinSpeed, StudentMaxSpeed, percentage)
                                                   : std::lerp(StaffMinSpeed, StaffMaxSpeed, percentage);
    }

    // The defaults of 0 fail here, so a limit left unset does not pass.
    void Validate() const {
        json::Require(0 < StudentMinSpeed && StudentMinSpeed <= StudentMaxSpeed && 0 < StaffMinSpeed &&
                          StaffMinSpeed <= StaffMaxSpeed,
                      "a least speed must be positive, and no more than its greatest");
    }
};

}  // namespace homeroom
