#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "repositories/text_id.h"

namespace homeroom {

/// Names a place of a school. Everything that belongs to an area is keyed by it. The default is "no area".
class AreaId : public TextId<AreaId> {
public:
    constexpr AreaId();
    constexpr explicit AreaId(std::string_view value) : TextId(value, "AreaId") {}

    std::string ToString() const { return std::string(Value()); }
};

/// Savegames hold these texts. Which of them a school uses, and in which role, is up to its configuration.
namespace AreaGlossary {

inline constexpr AreaId None{"NO-AREA-HERE!"};

inline constexpr AreaId DespawnLocation1{"despawn-location-1"};
inline constexpr AreaId DespawnLocation2{"despawn-location-2"};

inline constexpr AreaId Classroom1{"classroom-1"};
inline constexpr AreaId Classroom2{"classroom-2"};
inline constexpr AreaId Classroom3{"classroom-3"};
inline constexpr AreaId Classroom4{"classroom-4"};
inline constexpr AreaId Classroom5{"classroom-5"};
inline constexpr AreaId Classroom6{"classroom-6"};
inline constexpr AreaId Cafeteria1{"cafeteria-1"};
inline constexpr AreaId Hallway1{"hallway-1"};
inline constexpr AreaId BusStop{"bus-stop"};
inline constexpr AreaId TeachersRoom{"teacher-room"};
inline constexpr AreaId WC1{"wc-1"};

inline constexpr AreaId School002Classroom1{"school-002-classroom-1"};
inline constexpr AreaId School002Classroom2{"school-002-classroom-2"};
inline constexpr AreaId School002Classroom3{"school-002-classroom-3"};
inline constexpr AreaId School002Classroom4{"school-002-classroom-4"};
inline constexpr AreaId School002Classroom5{"school-002-classroom-5"};
inline constexpr AreaId School002Classroom6{"school-002-classroom-6"};
inline constexpr AreaId School002Cafeteria1{"school-002-cafeteria-1"};
inline constexpr AreaId School002Hallway1{"school-002-hallway-1"};
inline constexpr AreaId School002BusStop{"school-002-bus-stop"};
inline constexpr AreaId School002TeachersRoom{"school-002-teacher-room"};
inline constexpr AreaId School002WC1{"school-002-wc-1"};

/// Every area that content may name: all but `None`.
inline constexpr std::array All{DespawnLocation1,
                                DespawnLocation2,
                                Classroom1,
                                Classroom2,
                                Classroom3,
                                Classroom4,
                                Classroom5,
                                Classroom6,
                                Cafeteria1,
                                Hallway1,
                                BusStop,
                                TeachersRoom,
                                WC1,
                                School002Classroom1,
                                School002Classroom2,
                                School002Classroom3,
                                School002Classroom4,
                                School002Classroom5,
                                School002Classroom6,
                                School002Cafeteria1,
                                School002Hallway1,
                                School002BusStop,
                                School002TeachersRoom,
                                School002WC1};

/// Not an area id: the binding id of the teachers' room view.
inline constexpr std::string_view TeachersRoomId = "TeachersRoom";

}  // namespace AreaGlossary

constexpr AreaId::AreaId() : AreaId(AreaGlossary::None) {}

}  // namespace homeroom

template <>
struct std::hash<homeroom::AreaId> {
    size_t operator()(homeroom::AreaId id) const { return hash<string_view>()(id.Value()); }
};
