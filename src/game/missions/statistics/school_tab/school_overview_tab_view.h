/*
 * Gives the school tab its two containers, one for knowledge stats and one for the others.
 */
#pragma once

#include "platform/widgets/view.h"

namespace homeroom {

class SchoolOverviewTabView final : public widgets::View {
public:
    using View::View;

    widgets::Item AverageKnowledgeStatsContainer{*this, "knowledgeAverages"};
    widgets::Item AverageStudentStatsContainer{*this, "studentAverages"};
};

}  // namespace homeroom
