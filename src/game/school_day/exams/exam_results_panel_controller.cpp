/*
 * Fills the exam results panel and controls when it can be closed. Bind wires what lasts as long
 * as the controller, the close button and the permanent boost display, while Show handles one
 * result. Whatever belongs to a single showing, namely the close delay, the subject lines and
 * their spreading over frames, hangs on `_showing`.
 */
#include "game/school_day/exams/exam_results_panel_controller.h"

#include "core/events/frame_spread.h"
#include "core/views/view_pool.h"
#include "game/characters/stats/stats_unlocked_model.h"
#include "game/characters/stats/student_stat_texts.h"
#include "game/characters/stats/student_stats_config.h"
#include "game/economy/boosts/permanent_boost_info_provider.h"
#include "game/school_day/exams/exam_results_panel_view.h"
#include "game/school_day/exams/exam_results_trigger.h"

namespace homeroom {
namespace {

/// The panel comes unasked: a tap that was meant for something else must not close it.
constexpr TimeSpan CanClosePanelWait = TimeSpan::FromSeconds(1.5);
constexpr int LinesAFrame = 2;

}  // namespace

void ExamResultsPanelController::Initialize() {
    _panel.ViewInitialized().Subscribe([this](ExamResultsPanelView& view) { Bind(view); }).AddTo(_disposer);
    _trigger.ShowResults().Subscribe([this](const ExamResultsPanelDto& results) { Show(results); }).AddTo(_disposer);
}

void ExamResultsPanelController::Bind(ExamResultsPanelView& view) {
    view.OkButton.OnClickAsObservable().Subscribe([this] { _panel.Close(); }).AddTo(_disposer);
    _permanentBoosts.PermanentBoostBonusVisible()
        .Subscribe([&view](bool isVisible) { view.SetPermanentOfferBought(isVisible); })
        .AddTo(_disposer);
    _permanentBoosts.PermanentBonusPercent()
        .Subscribe([&view](const std::string& text) { view.SetPermanentMultiplier(text); })
        .AddTo(_disposer);
}

void ExamResultsPanelController::Show(const ExamResultsPanelDto& results) {
    // Opened first, because the view is fetched and filled straight after.
    _panel.Open();
    // Ends the previous showing before the new one starts. If a second result came one second
    // after the first, the old timer would otherwise unlock the panel after half a second.
    _showing.Reset();
    auto& view = _panel.View();
    view.SetCanClosePanel(false);
    rx::Timer(CanClosePanelWait, Clock::Scaled).Subscribe([&view] { view.SetCanClosePanel(true); }).AddTo(_showing);

    view.SetReputation(results.CurrentReputation, results.ReputationsChange);
    view.SetFunding(results.CurrentFundings, results.FundingsChange);
    view.SetFundingNextIncrease(results.ReputationForNextFundingIncrease);
    std::vector<SubjectScore> shown;
    std::ranges::copy_if(results.ExamDetails, std::back_inserter(shown),
                         [this](const SubjectScore& subject) { return IsShown(subject); });
    // Must be read before the list is moved into the lambda below. The lambda owns the scores, as
    // lines are still added in later frames: five subjects need three.
    const int count = static_cast<int>(shown.size());
    const auto addLine = [this, &view, shown = std::move(shown)](int index) { AddSubjectLine(view, shown[index]); };
    SpreadOverFrames(_dispatcher, count, LinesAFrame, addLine, _showing);
}

bool ExamResultsPanelController::IsShown(const SubjectScore& subject) const {
    // A subject that fell to 0 keeps its line, so the loss is seen; one at 0 both times is left
    // out, as is one whose stat is locked.
    return _statsUnlockedModel.UnlockedStats().Contains(subject.Kind) &&
           (subject.Score != 0 || subject.PreviousScore != 0);
}

void ExamResultsPanelController::AddSubjectLine(ExamResultsPanelView& view, const SubjectScore& subject) {
    auto& line = _subjectLinePool.Spawn(_showing, view.SubjectContent);
    line.SetSubject(ToLabel(subject.Kind, _localizationService), _statsConfig.GetStatIcon(subject.Kind));
    // A previous score of 0 counts as nothing to compare with: 40 after 35 gives a change of 5,
    // but 40 after 0 gives none.
    line.SetScore(subject.Score, subject.PreviousScore == 0 ? 0 : subject.Score - subject.PreviousScore);
}

}  // namespace homeroom
