#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "core/values/lazy.h"
#include "extensions/cursor.h"
#include "game/school_day/ids/class_id.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"

namespace homeroom {

class IClassEntityRepository;
class IUniqueOneOffsTicker;
struct ClassOverviewModel;

/// The class that the statistics show. Stepping wraps around, and the choice lasts as long as the level.
class IClassSelectionModel {
public:
    using Selection = rx::ReadOnlyProperty<const ClassOverviewModel*>;

    virtual ~IClassSelectionModel() = default;

    /// Has no value until the level's first tick.
    virtual Selection SelectedClass() const = 0;
    virtual void SelectPrevious() = 0;
    virtual void SelectNext() = 0;
};

struct ClassSelectionModelDeps {
    IDisposer& _disposer;
    IClassEntityRepository& _classes;
    IUniqueOneOffsTicker& _uniqueOneOffsTicker;
    di::Factory<ClassOverviewModel, ClassId, IDisposer&> _modelFactory;
};

class ClassSelectionModel final : public IClassSelectionModel, private ClassSelectionModelDeps {
public:
    using Deps = ClassSelectionModelDeps;
    explicit ClassSelectionModel(Deps deps);

    Selection SelectedClass() const override { return _selectedClass.Value(); }
    void SelectPrevious() override;
    void SelectNext() override;

private:
    void ResetSelectedClass();
    void SelectAtCursor();
    Selection FollowSelectedId();

    Cursor _cursor;
    rx::Property<ClassId> _selectedClassId{rx::NoValue};
    CustomLifecycle _selectionLifecycle{_disposer};
    // Looking at a class enrols its students, which must not happen before the player asks.
    Lazy<Selection> _selectedClass{[this] { return FollowSelectedId(); }};
};

}  // namespace homeroom
