#pragma once

#include <array>

#include "core/lifetime/custom_lifecycle.h"
#include "game/characters/stats/student_stat_kind.h"
#include "platform/rx/property.h"
#include "platform/widgets/view.h"

namespace homeroom {

class CharacterView;
class IProgressModel;
class IStudentStatModel;
template <class TView>
class IViewPool;

/// Bars over a student's head: happiness and four subjects.
class StudentStatIndicatorView final : public widgets::View {
public:
    static constexpr std::string_view File = "characters/StudentStatIndicator.qml";
    static constexpr size_t BarCount = 5;
    using View::View;

    std::array<widgets::Bar, BarCount> Bars{
        {{*this, "happiness"}, {*this, "subject1"}, {*this, "subject2"}, {*this, "subject3"}, {*this, "subject4"}}};
};

struct StudentStatIndicatorControllerDeps {
    IViewPool<StudentStatIndicatorView>& _viewPool;
    IProgressModel& _progressModel;
};

/// Shows one student's stats while the debug switch is on.
class StudentStatIndicatorController final : private StudentStatIndicatorControllerDeps {
public:
    using Deps = StudentStatIndicatorControllerDeps;
    StudentStatIndicatorController(Deps deps, const IStudentStatModel& stats, const CharacterView& character,
                                   IDisposer& disposer);

    /// For all students, and for the whole run.
    static const rx::Property<bool>& ShowSingleStats();

private:
    void Show(const IStudentStatModel& stats, const CharacterView& character);

    CustomLifecycle _shown;
};

}  // namespace homeroom
