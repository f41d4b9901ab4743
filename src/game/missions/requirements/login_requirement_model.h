#pragma once

#include "game/missions/requirements/requirement_model.h"

namespace homeroom {

class IDispatcher;
class ILocalTimeService;

/// Counts the local calendar days in a row on which the game was played, from the day on which the mission began.
class LoginConsecutiveDaysRequirementModel final : public RequirementModel {
public:
    struct Deps {
        IDispatcher& _dispatcher;
        ILocalTimeService& _localTimeService;
    };
    LoginConsecutiveDaysRequirementModel(Deps deps, const RequirementSetup& setup);

private:
    void UpdateProgress();

    ILocalTimeService& _localTimeService;
};

}  // namespace homeroom
