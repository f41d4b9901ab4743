/*
 * Writes figures into the text and the bar of a cell.
 */
#include "game/missions/statistics/cells/stat_cell_views.h"

#include "core/formatting/number_formatter.h"
#include "game/characters/stats/student_stat_threshold_config.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

// The bar gets the value's share of `StatLimit`, so the text may be shortened without changing the
// fill.
void ShowStat(double value, const widgets::Text& text, const widgets::Bar& bar) {
    text.SetText(NumberFormatter::MinifyFormat(value));
    bar.SetValue(static_cast<float>(value) / StudentStatThresholdConfig::StatLimit);
}

}  // namespace

void OneValueView::SetValue(double value) {
    ShowStat(value, _valueText, _bar);
}

void StatCellValueView::SetValue(double value) {
    ShowStat(value, _valueText, _bar);
}

// The text drops the fraction but the bar keeps it: 7.8 with a maximum of 10 reads "7" and fills
// 0.78.
void StatCellValueProgressView::SetValue(double value) {
    const auto shown = static_cast<float>(value);
    _valueText.SetText(text::ToString(static_cast<int>(std::floor(shown))));
    // Decided at each call, so a new maximum shows only with the next value.
    _bar.SetVisible(_max.has_value());
    if (_max) _bar.SetValue(std::clamp(shown / *_max, 0.0F, 1.0F));
}

void StatCellValueProgressView::SetValueAndColor(float value, Color color) {
    SetValue(value);
    _bar.SetColor(color);
}

}  // namespace homeroom
