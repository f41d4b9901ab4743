/*
 * Formats exam results into the texts and bars of the panel and its subject lines. Scores,
 * reputation and funding share one way of showing a change, through DeltaText, and values are
 * shown to a tenth.
 */
#include "game/school_day/exams/exam_results_panel_view.h"

#include "core/formatting/number_formatter.h"
#include "extensions/string_extensions.h"
#include "game/school_day/reputation/reputation_text.h"
#include "platform/base/info_log.h"
#include "ui/style/colors.h"
#include "ui/style/inline_sprite.h"

namespace homeroom {
namespace {

constexpr double FullScore = 100;
constexpr int PerHourSize = 46;

std::string DeltaText(double change) {
    // Rounding comes before the test for zero, so a change of 0.04 gives an empty text and not a
    // coloured "+0". The sign is put in front by hand, as the amount is formatted without it.
    const double delta = RoundToTenths(change);
    if (delta == 0) return {};
    const std::string amount = NumberFormatter::MinifyFormat(std::abs(delta));
    return delta > 0 ? Colorize('+' + amount, LVTColors::ExamsGoodResult)
                     : Colorize('-' + amount, LVTColors::ExamsBadResult);
}

}  // namespace

void ExamResultsSubjectLine::SetSubject(std::string_view name, std::string_view icon) {
    _subjectText.SetText(name);
    _subjectIcon.SetSource(icon);
}

void ExamResultsSubjectLine::SetScore(double score, double change) {
    // The bar takes a fraction: a score of 75 becomes 0.75.
    _scoreBar.SetValue(static_cast<float>(score / FullScore));
    _scoreText.SetText(FormatTenths(score) + "<size=42>/100</size>");
    _scoreChangeText.SetText(DeltaText(change));
}

void ExamResultsPanelView::SetCanClosePanel(bool canClose) {
    OkButton.SetInteractable(canClose);
    // The button and the panel's own group are switched together, so neither accepts input during
    // the delay.
    widgets::Group(*this).SetInteractable(canClose);
    info_log::Write(text::Format("CanClosePanel: {0}", canClose));
}

void ExamResultsPanelView::SetReputation(double reputation, double change) {
    _reputationsText.SetText(FormatTenths(reputation));
    _reputationsChangeText.SetText(DeltaText(change));
}

void ExamResultsPanelView::SetFunding(double funding, double change) {
    // The pattern groups thousands and drops an empty decimal: in an English culture 1234.56 reads
    // 1,234.6 and 1200 reads 1,200.
    _fundingsText.SetText(text::Format(text::CurrentCulture(), "{0}{1:#,##0.#}{2}", InLineSprite::Cash,
                                       RoundToTenths(funding), Resize("/h", PerHourSize)));
    _fundingsChangeText.SetText(DeltaText(change));
}

void ExamResultsPanelView::SetFundingNextIncrease(std::optional<double> reputation) {
    // The text below is written even without a value, so this flag is what tells the two cases
    // apart.
    Set("hasNextIncrease", reputation.has_value());
    _fundingsNextIncreaseText.SetText(
        text::Format(text::CurrentCulture(), "{0} {1}", InLineSprite::Reputation, reputation));
}

}  // namespace homeroom
