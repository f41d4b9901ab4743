/*
 * Registers the tutorials, the mode and turn objects beside them, and the dialog, arrow and input
 * blocker that guide the player. InstallTutorials is the entry point and calls InstallGuidance
 * first. Classes are bound by the interfaces that others ask for, or as themselves where As is
 * absent.
 */
#include "game/tutorials/tutorial_installer.h"

#include "core/views/view_bindings.h"
#include "extensions/binding_extensions.h"
#include "game/tutorials/arrow/tutorial_arrow_config.h"
#include "game/tutorials/arrow/tutorial_arrow_view.h"
#include "game/tutorials/dialog/tutorial_dialog_config.h"
#include "game/tutorials/dialog/tutorial_dialog_controller.h"
#include "game/tutorials/dialog/tutorial_dialog_model.h"
#include "game/tutorials/dialog/tutorial_dialog_view.h"
#include "game/tutorials/features/feature_tutorials.h"
#include "game/tutorials/input_blocker/tutorial_input_blocker_controller.h"
#include "game/tutorials/input_blocker/tutorial_input_blocker_model.h"
#include "game/tutorials/input_blocker/tutorial_input_blocker_view.h"
#include "game/tutorials/introduction/introduction_tutorial_collection.h"
#include "game/tutorials/introduction/introduction_tutorials.h"
#include "game/tutorials/persistence/tutorial_completion_saver.h"
#include "game/tutorials/schools/school_steps.h"
#include "game/tutorials/schools/school_tutorials.h"
#include "game/tutorials/staff/staff_tutorials.h"
#include "game/tutorials/steps/serial_tutorial_mode.h"

namespace homeroom {
namespace {

// Adds ITutorialStateProvider to whatever interfaces are given, so that the tutorials can all be
// reached through that one type. The list may be empty, as for StatisticsTutorialModel.
template <class Tutorial, class... Interfaces>
void BindTutorial(di::Container& container) {
    // The word template is needed because the type of Bind's result depends on Tutorial; without
    // it the angle bracket would be read as less-than.
    container.Bind<Tutorial>().template As<ITutorialStateProvider, Interfaces...>();
}

void InstallGuidance(di::Container& container) {
    BindConfig<TutorialDialogConfig>(container, "config/tutorial_dialogs.json");
    BindView<TutorialDialogView>(container);
    container.Bind<TutorialDialogModel>().As<ITutorialDialogModel>();
    container.Bind<TutorialDialogController>().As<ITutorialDialogController>();

    BindConfig<TutorialArrowConfig>(container, "config/tutorial_arrow.json");
    // A factory, unlike the dialog and blocker views, so that more than one arrow can be made.
    BindViewFactory<TutorialArrowView>(container);

    BindView<TutorialInputBlockerView>(container);
    container.Bind<TutorialInputBlockerModel>().As<ITutorialInputBlockerModel>();
    container.Bind<TutorialInputBlockerController>();
}

}  // namespace

void InstallTutorials(di::Container& container) {
    InstallGuidance(container);
    // Passed by reference, since the factory has to work with this container and not with a copy;
    // the container must therefore outlive it.
    container.Bind<TutorialModelFactory>(std::ref(container));
    // Serial steps take turns through its IsActive, so they have to get the same instance.
    container.Bind<SerialTutorialMode>();
    container.Bind<SchoolTutorialTurn>();
    container.Bind<IntroductionTutorialCollection>().As<IIntroductionTutorialCollection>();

    // The four introductions can also be reached as ICheatIntroductionTutorialModel; the first has
    // an interface of its own besides.
    BindTutorial<Introduction1TutorialModel, ICheatIntroductionTutorialModel, IIntroduction1TutorialModel>(container);
    BindTutorial<Introduction2TutorialModel, ICheatIntroductionTutorialModel>(container);
    BindTutorial<Introduction3TutorialModel, ICheatIntroductionTutorialModel>(container);
    BindTutorial<Introduction4TutorialModel, ICheatIntroductionTutorialModel>(container);
    BindTutorial<StatisticsTutorialModel>(container);
    BindTutorial<AdBoostTutorialModel>(container);
    BindTutorial<SwitchSchoolsTutorialModel>(container);
    BindTutorial<SwitchSchoolsTutorial2Model>(container);
    BindTutorial<PrestigeSchoolsTutorialModel>(container);
    BindTutorial<PrestigeSchoolsTutorial2Model>(container);
    BindTutorial<StaffTutorialModel, IStaffTutorialModel>(container);
    BindTutorial<JanitorTutorialModel, IJanitorTutorialModel>(container);
    container.Bind<TutorialCompletionSaver>();
}

}  // namespace homeroom
