/*
 * Registers the exam feature with the container: saved state, knowledge averages, scoring,
 * scheduling, and the panel with its controller and pooled subject lines. Services are bound under
 * their interfaces, so their users need not know the classes.
 */
#include "game/school_day/exams/exams_installer.h"

#include "game/school_day/exams/exam_results_panel_controller.h"
#include "game/school_day/exams/exam_results_panel_view.h"
#include "game/school_day/exams/exam_results_trigger.h"
#include "game/school_day/exams/exam_results_visibility_model.h"
#include "game/school_day/exams/exams_frequency_model.h"
#include "game/school_day/exams/exams_persistence.h"
#include "game/school_day/exams/total_knowledge_provider.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {

void InstallExams(di::Container& container) {
    container.Bind<ExamsPersistence>().As<IExamsPersistence>();
    // Built without waiting for a first request, because its constructor subscribes to the day's
    // start. Made on demand, it could miss that signal.
    container.Bind<TotalKnowledgeProvider>().As<ITotalKnowledgeProvider>().NonLazy();
    BindPanel<ExamResultsPanelView>(container, PanelOpenStrategy::OpenOnTop);
    BindViewPool<ExamResultsSubjectLine>(container);
    container.Bind<ExamResultsPanelController>();
    // The same binding also answers for the cheats, which see only their own narrow interface.
    container.Bind<ExamsFrequencyModel>().As<IExamsFrequencyModel, IExamsFrequencyCheats>();
    container.Bind<ExamResultsTrigger>().As<IExamResultsTrigger>();
    container.Bind<ExamResultsVisibilityModel>().As<IExamResultsVisibilityModel>();
    container.Bind<ExamsModel>().As<IExamsModel>();
}

}  // namespace homeroom
