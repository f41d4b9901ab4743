#pragma once

#include <optional>

#include "game/characters/stats/student_stat_kind.h"
#include "platform/widgets/view.h"

namespace homeroom {

struct StaffStatLevel {
    StudentStatKind Kind;
    int Level = 0;
};

/// A teacher, wherever the interface shows one. It is always a part of another view.
class StaffCardView final : public widgets::View {
public:
    using View::View;

    void SetStaffName(std::string_view text) { Set("name", text); }
    void SetIsPremium(bool isPremium) { Set("premium", isPremium); }
    void SetHappiness(int level);
    /// With a `contextStat`, the others are faded.
    void SetStats(const std::vector<StaffStatLevel>& stats, std::optional<StudentStatKind> contextStat);
    /// Empty hides the line.
    void SetAssignedToText(std::string_view text) { Set("assignedTo", text); }
    /// An empty place, without a figure.
    void SetNoStaffAssigned(bool isVacant) { Set("vacant", isVacant); }

    void SetFigure(std::string_view sprite) { _figure.Set("figure", sprite); }
    void AnimationTriggerBecomeBored() { _figure.Call("becomeBored"); }
    /// Draws the eye to a new teacher.
    void Punch();

private:
    widgets::Item _figure{*this, "figure"};
    widgets::Item _stats{*this, "stats"};
    rx::SerialDisposable _punch;
};

}  // namespace homeroom
