/*
 * Replaces the tutorials' saved state with records and models that are finished from the outset.
 * The tutorial pool reads the made-up records, while the three tutorials that have a model
 * interface of their own get a fixed model.
 */
#include "app/composition/pending/completed_tutorials.h"

#include "game/tutorials/engine/tutorial_state.h"
#include "game/tutorials/introduction/introduction_tutorial_collection.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "game/tutorials/persistence/tutorial_savegame.h"
#include "platform/di/container.h"

namespace homeroom {
namespace {

struct CompletedRecords : TutorialPoolSavegame {
    CompletedRecords() {
        // Goes through the whole enumeration, so a new tutorial type is covered without a change
        // here.
        for (const TutorialType type : enums::Values<TutorialType>()) {
            Tutorials.push_back({type, true});
        }
    }
};

template <class Model>
class CompletedTutorial final : public Model, private ITutorialState {
public:
    explicit CompletedTutorial(TutorialType type) : _type(type) {}

    // The model is its own state; the private base keeps callers on this one way in.
    const ITutorialState& State() const override { return *this; }

private:
    TutorialType TutorialId() const override { return _type; }
    rx::ReadOnlyProperty<int> StepIndex() const override { return rx::ReadOnlyProperty<int>(0); }
    rx::ReadOnlyProperty<bool> IsCompleted() const override { return rx::ReadOnlyProperty<bool>(true); }

    TutorialType _type;
};

template <class Model>
void BindCompleted(di::Container& container, TutorialType type) {
    // `template` is needed because the type of the binding depends on `Model`.
    container.Bind<CompletedTutorial<Model>>(type).template As<Model>();
}

TutorialPoolPersistence MakePool(di::Container& container) {
    // The pool gets `CompletedRecords` where it takes a savegame, so what it writes stays in that
    // object.
    return TutorialPoolPersistence({container.Resolve<CompletedRecords>(), container.Resolve<IDisposer>()});
}

}  // namespace

void InstallCompletedTutorials(di::Container& container) {
    container.Bind<CompletedRecords>();
    container.BindValue(MakePool).As<ITutorialPoolPersistence>();
    container.Bind<IntroductionTutorialCollection>().As<IIntroductionTutorialCollection>();
    BindCompleted<IIntroduction1TutorialModel>(container, TutorialType::Introduction1Tutorial);
    BindCompleted<IStaffTutorialModel>(container, TutorialType::StaffTutorial);
    BindCompleted<IJanitorTutorialModel>(container, TutorialType::JanitorTutorial);
}

}  // namespace homeroom
