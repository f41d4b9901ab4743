/*
 * Steps a cursor through the classes and publishes the id it lands on. The model is made from that
 * id only once somebody has asked for the selection.
 */
#include "game/missions/statistics/class_tab/class_selection_model.h"

#include "game/missions/statistics/class_tab/class_overview_model.h"
#include "game/school_day/classes/class_entity.h"
#include "game/school_day/tickers/unique_one_offs_ticker.h"

namespace homeroom {

ClassSelectionModel::ClassSelectionModel(Deps deps) : Deps(deps) {
    // The reset is left to the ticker, which is why there is no selection before the first tick.
    _classes.Elements()
        .ObserveCountChanged(true)
        .Subscribe([this] { _uniqueOneOffsTicker.SetTask("ClassSelectionModel", [this] { ResetSelectedClass(); }); })
        .AddTo(_disposer);
}

void ClassSelectionModel::SelectPrevious() {
    _cursor.Previous();
    SelectAtCursor();
}

void ClassSelectionModel::SelectNext() {
    _cursor.Next();
    SelectAtCursor();
}

void ClassSelectionModel::ResetSelectedClass() {
    // The bound has to match the list before the cursor is used as an index into it.
    _cursor.SetUpperBound(_classes.Elements().Count());
    SelectAtCursor();
}

void ClassSelectionModel::SelectAtCursor() {
    // Needs at least one class.
    _selectedClassId.SetValue(_classes.Elements()[_cursor.Value]->Id());
}

IClassSelectionModel::Selection ClassSelectionModel::FollowSelectedId() {
    const auto modelOf = [this](ClassId id) -> const ClassOverviewModel* {
        // Ends the last model's averages before the next model takes over the same lifecycle.
        _selectionLifecycle.Reset();
        return _modelFactory.Create(id, _selectionLifecycle).get();
    };
    return _selectedClassId.Select(modelOf).ToReadOnlyProperty(_disposer);
}

}  // namespace homeroom
