/*
 * Draws a stat row as text, bar and colour from the limits that Setup stored.
 */
#include "game/missions/statistics/student_panel/students_statistics_panel_view.h"

#include "core/formatting/number_formatter.h"
#include "ui/style/colors.h"

namespace homeroom {
namespace {

constexpr Color AboveThreshold = Color::FromRgb(0x0000FF);

}  // namespace

void SingleStatView::Setup(std::string_view icon, std::string_view label, float max, float threshold) {
    Set("picture", icon);
    _labelText.SetText(label);
    _max = max;
    _threshold = threshold;
    // Rows are pooled, so a bonus from an earlier use could otherwise remain.
    _bonusText.SetVisible(false);
}

void SingleStatView::SetValue(float value) {
    _valueText.SetText(NumberFormatter::MinifyFormat(value));
    // With a maximum of 100, 150 fills the bar and stops at 1, though the text still shows the
    // full value.
    _bar.SetValue(std::clamp(value / _max, 0.0F, 1.0F));
    // A value equal to the threshold is still red.
    _bar.SetColor(value > _threshold ? AboveThreshold : LVTColors::Red);
}

void SingleStatView::SetBonusValue(float value) {
    _bonusText.SetText(value == 0 ? "" : NumberFormatter::MinifyFormat(value) + '%');
    _bonusText.SetColor(value > 0 ? LVTColors::Green : LVTColors::Red);
    _bonusText.SetVisible(true);
}

}  // namespace homeroom
