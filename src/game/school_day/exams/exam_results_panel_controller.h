#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class ExamResultsPanelView;
class ExamResultsSubjectLine;
class IDispatcher;
class IExamResultsTrigger;
class ILocalizationService;
class IPermanentBoostInfoProvider;
class IStatsUnlockedModel;
struct ExamResultsPanelDto;
struct StudentStatsConfig;
struct SubjectScore;
template <class TView>
class IViewPool;

struct ExamResultsPanelControllerDeps {
    IDisposer& _disposer;
    IDispatcher& _dispatcher;
    IPanelControllerService<ExamResultsPanelView>& _panel;
    IViewPool<ExamResultsSubjectLine>& _subjectLinePool;
    IExamResultsTrigger& _trigger;
    IStatsUnlockedModel& _statsUnlockedModel;
    IPermanentBoostInfoProvider& _permanentBoosts;
    ILocalizationService& _localizationService;
    const StudentStatsConfig& _statsConfig;
};

/// Opens the panel for every new result. Opened in any other way, it shows the last one again. Its lines fill two a
/// frame, so that the frame that opens it at the end of the day stays short.
class ExamResultsPanelController final : public IInitializable, private ExamResultsPanelControllerDeps {
public:
    using Deps = ExamResultsPanelControllerDeps;
    explicit ExamResultsPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void Bind(ExamResultsPanelView& view);
    void Show(const ExamResultsPanelDto& results);
    bool IsShown(const SubjectScore& subject) const;
    void AddSubjectLine(ExamResultsPanelView& view, const SubjectScore& subject);

    CustomLifecycle _showing{_disposer};
};

}  // namespace homeroom
