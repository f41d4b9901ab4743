/*
 * Adds an entry to the game's report for each visible character that has a position. What kind of
 * character it is follows from who knows its id: the student stats or the facilities config.
 */
#include "game/characters/character/character_probe.h"

#include "game/areas/facilities/facilities_config.h"
#include "game/characters/character/character_model.h"
#include "game/characters/stats/student_stat_model.h"

namespace homeroom {

void CharacterProbe::Report(host::GameReport& report) const {
    for (const auto& character : _characterModels.Elements()) {
        // The position is tested here because it is dereferenced below without another check.
        if (!character->Position() || !character->Visible().Value()) continue;
        report.Characters.push_back({.Id = character->EntityId().ToString(),
                                     .Kind = KindOf(character->EntityId()),
                                     .Position = *character->Position(),
                                     .State = std::string(ToString(character->CurrentState().Value())),
                                     .Area = character->CurrentArea().Value().ToString()});
    }
}

std::string CharacterProbe::KindOf(Guid id) const {
    if (_studentStatModels.Contains(id)) return "student";
    if (_facilitiesConfig.IsCook(id)) return "cook";
    // Teachers have no test of their own: an id that is no student, cook or janitor counts as one.
    return _facilitiesConfig.IsJanitor(id) ? "janitor" : "teacher";
}

}  // namespace homeroom
