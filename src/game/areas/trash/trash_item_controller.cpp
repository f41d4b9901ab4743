/*
 * Ties the view of one piece of litter to its model. The model's state and events drive the view,
 * a tap asks the model to start cleaning, and each fixed update looks for students who have just
 * come within reach. The subscriptions end with the disposer that is passed in.
 */
#include "game/areas/trash/trash_item_controller.h"

#include "core/events/dispatcher.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/trash/trash_item_model.h"
#include "game/areas/trash/trash_view.h"
#include "game/characters/character/character_model.h"
#include "game/characters/students/students_repository.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

TrashItemController::TrashItemController(Deps deps, TrashView& view, ITrashItemModel& model, IDisposer& disposer)
    : Deps(deps), _model(model) {
    model.CanBeCleaned().Subscribe([&view](bool canBeCleaned) { view.SetSelectable(canBeCleaned); }).AddTo(disposer);
    _blinkingFactory.Create(view, model.CanBeCleaned(), disposer);
    model.CleanStarted().Subscribe([&view] { view.StartCleaning(); }).AddTo(disposer);
    model.CleaningProgress().Subscribe([&view](float progress) { view.SetProgress(progress); }).AddTo(disposer);
    model.TrashCleaned().Subscribe([&view] { view.FinishCleaning(); }).AddTo(disposer);
    view.OnTap().Subscribe([this] { OnTap(); }).AddTo(disposer);
    _dispatcher.EveryFixedUpdate().Subscribe([this] { AffectNewcomers(); }).AddTo(disposer);
}

void TrashItemController::OnTap() {
    // The empty id stands for the player.
    if (!_model.StartCleaning(Guid::Empty())) _banner.ShowBanner(ScriptLocalization::UserCantCleanMoreThanOneTrash());
}

void TrashItemController::AffectNewcomers() {
    std::set<Guid> inside;
    for (const auto& student : _students.VisibleStudents()) {
        const auto& position = student->Character.Position();
        // A student without a position counts as outside; one exactly on the radius counts as
        // inside.
        if (position && glm::distance(*position, _model.Position()) <= _config.RadiusOfEffect) {
            inside.insert(student->EntityId);
        }
    }
    for (const Guid id : inside) {
        // With A inside before and A and B inside now, just B is affected.
        if (!_studentsInside.contains(id)) _model.AffectStudent(id);
    }
    // Whoever has left is forgotten here, so coming back affects them again.
    _studentsInside = std::move(inside);
}

}  // namespace homeroom
