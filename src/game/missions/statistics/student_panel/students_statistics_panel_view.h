/*
 * Declares the row for one stat and the panel that holds such rows. The panel exposes its
 * containers and buttons for the controller to fill and bind, but keeps its texts behind setters.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

/// One stat of one student: red up to its threshold, blue above.
class SingleStatView final : public widgets::View {
public:
    static constexpr std::string_view File = "statistics/SingleStat.qml";
    using View::View;

    /// Also hides the bonus.
    void Setup(std::string_view icon, std::string_view label, float max, float threshold);
    // Call Setup first: the value is divided by the maximum, which starts at 0.
    void SetValue(float value);
    /// In per cent.
    void SetBonusValue(float value);

private:
    widgets::Text _labelText{*this, "labelText"};
    widgets::Text _valueText{*this, "valueText"};
    widgets::Text _bonusText{*this, "bonusText"};
    widgets::Bar _bar{*this, "bar"};
    // Set by Setup and used by each later SetValue, so a row taken from the pool has to be set up
    // again.
    float _max = 0;
    float _threshold = 0;
};

class StudentsStatisticsPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "statistics/StudentStatisticsPanel.qml";
    using PanelView::PanelView;

    // The controller puts the happiness row here and the knowledge rows in the container below.
    widgets::Item StatsContent{*this, "stats"};
    widgets::Item KnowledgeContent{*this, "knowledge"};
    ReactiveButton Prev{*this, "previousButton"};
    ReactiveButton Next{*this, "nextButton"};

    void SetClassText(std::string_view text) { _classText.SetText(text); }
    void SetStudentText(std::string_view text) { _studentText.SetText(text); }
    void SetStudyText(std::string_view text) { _studyBonusText.SetText(text); }

private:
    widgets::Text _classText{*this, "pageTitle"};
    widgets::Text _studentText{*this, "studentText"};
    widgets::Text _studyBonusText{*this, "studyBonusText"};
};

}  // namespace homeroom
