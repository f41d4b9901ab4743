/*
 * Lists the tutorial milestones that are reported, together with the names they are sent under.
 * Both the device's analytics and the progression payload turn a value into text, so the name, not
 * the number, reaches the reports.
 */
#pragma once

#include "platform/base/enum_names.h"

namespace homeroom {

/// The names are what is sent.
enum class TutorialMilestoneEvent {
    // Renaming a value changes what is sent, and the reports would then see a different milestone.
    Tutorial1Started = 0,
    Tutorial1BuildComplete = 1,
    Tutorial1UpgradeComplete = 2,
    Tutorial1Complete = 3,
    Tutorial2Started = 4,
    Tutorial2UpgradeComplete = 5,
    Tutorial2Complete = 6,
    Tutorial3Started = 7,
    Tutorial3Complete = 8,
    Tutorial4Started = 9,
    Tutorial4Complete = 10,
    TutorialStatisticsStarted = 11,
    // This one says Ended where later pairs say Finished. The spelling is part of the sent name,
    // so a search for all the ends has to allow for both, and for Complete in the first four
    // tutorials.
    TutorialStatisticsEnded = 12,
    TutorialAdBoostStarted = 13,
    TutorialAdBoostFinished = 14,
    TutorialSwitchSchoolsStarted = 15,
    TutorialSwitchSchoolsFinished = 16,
    TutorialSwitchSchools2Started = 17,
    TutorialSwitchSchools2Finished = 18,
    TutorialStaffStarted = 19,
    TutorialStaffFinished = 20,
    TutorialJanitorStarted = 21,
    TutorialJanitorFinished = 22,
    TutorialPrestigeSchoolsStarted = 23,
    TutorialPrestigeSchoolsFinished = 24,
    TutorialPrestigeSchools2Started = 25,
    TutorialPrestigeSchools2Finished = 26,
};
// Repeats all 27 names, from 0 to 26, in the order of the enum. A new milestone has to be added in
// both places to have a name to send.
ENUM_NAMES(TutorialMilestoneEvent, Tutorial1Started, Tutorial1BuildComplete, Tutorial1UpgradeComplete,
           Tutorial1Complete, Tutorial2Started, Tutorial2UpgradeComplete, Tutorial2Complete, Tutorial3Started,
           Tutorial3Complete, Tutorial4Started, Tutorial4Complete, TutorialStatisticsStarted, TutorialStatisticsEnded,
           TutorialAdBoostStarted, TutorialAdBoostFinished, TutorialSwitchSchoolsStarted, TutorialSwitchSchoolsFinished,
           TutorialSwitchSchools2Started, TutorialSwitchSchools2Finished, TutorialStaffStarted, TutorialStaffFinished,
           TutorialJanitorStarted, TutorialJanitorFinished, TutorialPrestigeSchoolsStarted,
           TutorialPrestigeSchoolsFinished, TutorialPrestigeSchools2Started, TutorialPrestigeSchools2Finished);

}  // namespace homeroom
