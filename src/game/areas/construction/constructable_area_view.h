#pragma once

#include <map>

#include "app/ads/video_button.h"
#include "game/areas/construction/construction_status.h"
#include "game/areas/ids/area_id.h"
#include "platform/widgets/view.h"

namespace homeroom {

class AreaView;
class SchoolAreasView;
struct BuildTimeSkippedAnimationDto;
namespace widgets {
class Stage;
}

class TimeProgressIndicatorView final : public widgets::View {
public:
    using View::View;

    void SetTimeTotal(int64_t seconds) { _timeTotal = seconds; }
    void SetTimeLeft(double seconds);

private:
    widgets::Bar _fill{*this, ""};
    widgets::Text _timeLeftText{*this, ""};
    int64_t _timeTotal = 0;
};

/// What floats over an area until it is built and staffed. It also swaps the building site for the building.
/// Scripts reach its buttons through the area's id: "classroom-2-site/buildButton".
class ConstructableAreaView final : public widgets::View {
public:
    static constexpr std::string_view File = "areas/BuildSign.qml";
    ConstructableAreaView(const AreaView& area, widgets::Instance instance);

    ReactiveButton BuildButton{*this, "buildButton"};
    ReactiveButton BuildReadyButton{*this, "buildReadyButton"};
    VideoButton SkipBuildTimeAdButton{*this, "skipAdButton"};
    ReactiveButton SkipBuildTimeCooldownButton{*this, "skipCooldownButton"};
    ReactiveButton FinishBuildTimeButton{*this, "finishButton"};

    /// Taps on the button, and on the words of the sign around it.
    rx::Observable<> OnBuildClicked() const;
    rx::Observable<> OnBuildReadyClicked() const;

    void SetState(ConstructionStatus status);
    std::vector<Vector3> SmokePuffList() const;

    void SetBuildDescription(std::string_view text) { Set("description", text); }
    /// The button pulses while this is true.
    void SetCanStartConstruction(bool canStart) { Set("canBuild", canStart); }
    void SetNextRequirementsVisible(bool visible) { Set("showsRequirement", visible); }
    void SetNextRequirementsText(std::string_view text) { Set("requirement", text); }

    void SetConstructionTotalSeconds(int64_t seconds) { _timeIndicator.SetTimeTotal(seconds); }
    /// Ignored while a skip is being animated.
    void SetConstructionRemainingSeconds(double seconds);
    /// Both the advert and the gem button.
    void SetSkipBuildTimeGrpVisible(bool visible) { Set("canSkip", visible); }
    void SetSkipBuildTimeAdIsVisible(bool visible) { Set("offersAdvert", visible); }
    void SetSkipBuildTimeCooldown(double seconds);
    void SetFinishBuildTimeButtonCost(std::string_view text) { FinishBuildTimeButton.Set("text", text); }
    [[nodiscard]] rx::Disposable StartSkipTimeAnimation(const BuildTimeSkippedAnimationDto& skip);

private:
    const AreaView& _area;
    ReactiveButton _buildLabel{*this, "buildLabel"};
    ReactiveButton _requirementLabel{*this, "requirementLabel"};
    ReactiveButton _buildReadyLabel{*this, "buildReadyLabel"};
    TimeProgressIndicatorView _timeIndicator{*this, "timeIndicator"};
    widgets::Item _staffMissing{*this, "staffMissing"};
    ReactiveButton _staffMissingButton{*this, "staffMissing/staffMissingButton"};
    bool _isSkipping = false;
};

struct ConstructableAreaViewsDeps {
    SchoolAreasView& _schoolAreasView;
    widgets::Stage& _stage;
};

/// One view for each area that is built, or whose building a tutorial stages.
class ConstructableAreaViews final : private ConstructableAreaViewsDeps {
public:
    using Deps = ConstructableAreaViewsDeps;
    explicit ConstructableAreaViews(Deps deps) : Deps(deps) {}

    /// A new one shows nothing, and leaves the area as it is, until it is given a state.
    ConstructableAreaView& GetConstructableAreaView(AreaId id);

private:
    std::map<AreaId, ConstructableAreaView> _views;
};

}  // namespace homeroom
