/*
 * Gives the exam results panel and its subject lines typed setters over QML layouts. Each child
 * widget is built from its owning view and a path, so a path such as "funding/change" has to match
 * the element's name in the QML named by File. The views hold no game state: whoever opens the
 * panel pushes every value in through the setters.
 */
#pragma once

#include <optional>

#include "ui/panels/panel_view.h"

namespace homeroom {

class ExamResultsSubjectLine final : public widgets::View {
public:
    static constexpr std::string_view File = "school_day/ExamSubjectLine.qml";
    static constexpr int MadeAhead = 6;
    using View::View;

    void SetSubject(std::string_view name, std::string_view icon);
    void SetScore(double score, double change);

private:
    widgets::Image _subjectIcon{*this, "subjectIcon"};
    widgets::Text _subjectText{*this, "subjectText"};
    widgets::Bar _scoreBar{*this, "scoreBar"};
    widgets::Text _scoreText{*this, "scoreText"};
    widgets::Text _scoreChangeText{*this, "scoreChangeText"};
};

class ExamResultsPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "school_day/ExamResultsPanel.qml";
    static constexpr int MadeAhead = 1;
    using PanelView::PanelView;

    ReactiveButton OkButton{*this, "okButton"};
    widgets::Item SubjectContent{*this, "subjects"};
    // Shares the path "okButton" with OkButton, so a tutorial arrow points at that button.
    // Renaming the element means changing both.
    widgets::Item TutorialArrowPositionProvider{*this, "okButton"};

    void SetCanClosePanel(bool canClose);
    void SetReputation(double reputation, double change);
    void SetFunding(double funding, double change);
    // Takes an optional because the results carry one: an empty value is not the same as a
    // threshold of zero.
    void SetFundingNextIncrease(std::optional<double> reputation);
    void SetPermanentOfferBought(bool isBought) { Set("hasPermanentBonus", isBought); }
    void SetPermanentMultiplier(std::string_view text) { _permanentBonusText.SetText(text); }

private:
    widgets::Text _reputationsText{*this, "reputation/value"};
    widgets::Text _reputationsChangeText{*this, "reputation/change"};
    widgets::Text _fundingsText{*this, "funding/value"};
    widgets::Text _fundingsChangeText{*this, "funding/change"};
    widgets::Text _fundingsNextIncreaseText{*this, "nextIncrease/value"};
    widgets::Text _permanentBonusText{*this, "permanentBonus/value"};
};

}  // namespace homeroom
