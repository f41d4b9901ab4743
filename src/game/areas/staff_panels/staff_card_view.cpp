/*
 * Turns levels into icon-and-number text for a staff card and plays its punch animation. Values go
 * into named properties, and the subject cells are matched to the levels purely by their order
 * among the children of the stats item.
 */
#include "game/areas/staff_panels/staff_card_view.h"

#include "core/formatting/number_formatter.h"
#include "core/logging/guard.h"
#include "extensions/string_extensions.h"
#include "game/characters/stats/student_stat_texts.h"
#include "platform/tween/targets.h"
#include "ui/style/inline_sprite.h"

namespace homeroom {
namespace {

constexpr float IconIncreaseSize = 14;
// 14 - 5 = 9, a smaller increase than the subject icons get.
constexpr float HappinessIconIncreaseSize = IconIncreaseSize - 5;
// Level 6 still looks plain; 7 is the first to be highlighted.
constexpr int HighestPlainLevel = 6;

constexpr float PunchAmount = 0.1F;
constexpr float PunchSeconds = 0.5F;
constexpr int PunchVibrato = 4;
constexpr float PunchElasticity = 10;

std::string LevelText(std::string_view icon, float iconIncrease, int level) {
    return AddResizeWithOffset(icon, iconIncrease) + ' ' + NumberFormatter::MinifyFormat(level);
}

}  // namespace

void StaffCardView::SetHappiness(int level) {
    Set("happiness", LevelText(InLineSprite::Happiness, HappinessIconIncreaseSize, level));
}

void StaffCardView::SetStats(const std::vector<StaffStatLevel>& stats, std::optional<StudentStatKind> contextStat) {
    const auto cells = _stats.Children();
    // Callers owe one entry per cell. The loop still stops at the shorter of the two, so a
    // mismatch does not index past either end.
    Guard::IsTrue(stats.size() == cells.size(), "Miss match between stats input and view");
    for (size_t i = 0; i < std::min(stats.size(), cells.size()); ++i) {
        const auto [kind, level] = stats[i];
        cells[i].Set("text", LevelText(ToInlineSprite(kind), IconIncreaseSize, level));
        cells[i].Set("highlighted", level > HighestPlainLevel);
        cells[i].Set("faded", contextStat && kind != *contextStat);
    }
}

void StaffCardView::Punch() {
    // The previous punch is cleared before the next tween is made, so two of them do not scale the
    // card at once.
    _punch.Clear();
    _punch.Set(tween::PunchScale(Item(*this), PunchAmount, PunchSeconds, PunchVibrato, PunchElasticity)
                   .SetEase(tween::Ease::InOutSine)
                   .ToDisposable(true));
}

}  // namespace homeroom
