#pragma once

#include <initializer_list>
#include <string>

#include "app/composition/savegame_data.h"

namespace homeroom {

/// A new game's savegame, to be moved on to where a test begins:
///
///     StartLevel(PreparedSavegame().TutorialsDone().InSecondSchool().FullyBuilt().Rich().ToJson());
///
/// What concerns one school applies to the one that is current at that point of the chain.
class PreparedSavegame {
public:
    PreparedSavegame();

    PreparedSavegame& TutorialsDone();
    /// Every tutorial is done but these.
    PreparedSavegame& TutorialsDoneBut(std::initializer_list<TutorialType> open);
    /// Unlocks the school and makes it the current one.
    PreparedSavegame& InSchool(SchoolId school);
    PreparedSavegame& InSecondSchool() { return InSchool(SchoolGlossary::SecondSchool); }
    /// More cash and gems than anything costs.
    PreparedSavegame& Rich();
    PreparedSavegame& WithReputation(double reputation);
    /// The first `count` classrooms are built, each with a teacher.
    PreparedSavegame& WithClassrooms(int count);
    /// The area of the current school stands as given.
    PreparedSavegame& WithArea(AreaId area, ConstructionStatus status);
    /// Every area is built, every item at its highest level, and every cook and janitor hired.
    PreparedSavegame& FullyBuilt();
    /// Takes back the items that cost gems.
    PreparedSavegame& WithoutGemItems();

    /// For everything else.
    SavegameData& Data() { return _data; }
    SchoolSavegame& School();

    /// The text of savegame.json.
    std::string ToJson() const;

private:
    SavegameData _data;
};

}  // namespace homeroom
