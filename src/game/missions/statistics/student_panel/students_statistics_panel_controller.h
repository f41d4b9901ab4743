/*
 * Declares the controller of the student panel. Initialize has to run before the model first
 * signals, because it makes the subscription that opens the panel; everything else follows from
 * the panel's events.
 */
#pragma once

#include "platform/base/guid.h"
#include "platform/di/deps.h"
#include "platform/widgets/item.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class ICharacterViewLifetimeRepository;
class ILocalizationService;
class IPanelTickerProvider;
class ISpriteService;
class IStudentData;
class IStudentsStaticsModel;
class SingleStatView;
class StudentsStatisticsPanelView;
// Declared without a type, a scoped enum is based on int, so its definition must keep that base to
// match.
enum class StudentStatKind;
struct StudentEntity;
struct StudentStatThresholdConfig;
template <class TView>
class IViewPool;

struct StudentsStatisticsPanelControllerDeps {
    // For what lasts as long as the controller; what belongs to one showing goes to the panel's
    // VisibilityLifecycle.
    IDisposer& _disposer;
    IPanelControllerService<StudentsStatisticsPanelView>& _panel;
    IViewPool<SingleStatView>& _viewPool;
    const StudentStatThresholdConfig& _thresholdConfig;
    IStudentData& _studentData;
    IPanelTickerProvider& _panelTickerProvider;
    ICharacterViewLifetimeRepository& _viewLifetimes;
    IStudentsStaticsModel& _model;
    ISpriteService& _spriteService;
    ILocalizationService& _localizationService;
};

/// Shows one student's stats, until that student goes home.
class StudentsStatisticsPanelController final : public IInitializable, private StudentsStatisticsPanelControllerDeps {
public:
    using Deps = StudentsStatisticsPanelControllerDeps;
    explicit StudentsStatisticsPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    // Runs at each opening and spawns new rows each time.
    void Load(StudentsStatisticsPanelView& view);
    void ShowTexts(const StudentEntity& student, StudentsStatisticsPanelView& view) const;
    // The returned row is valid only until the panel is hidden.
    SingleStatView& AddRow(StudentStatKind kind, const widgets::Item& container);
    void CloseWhenGone(Guid student);
};

}  // namespace homeroom
