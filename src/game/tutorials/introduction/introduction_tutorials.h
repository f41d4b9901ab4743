#pragma once

#include "game/tutorials/script/scripted_tutorial.h"

/// The four tutorials of the first day. Each waits for the one before, and then for its hour.
namespace homeroom {

class ConstructableAreaViews;
class IDecoratedAreaModelRepository;
class IUpgradeableAreaItemData;

class ICheatIntroductionTutorialModel {
public:
    virtual ~ICheatIntroductionTutorialModel() = default;

    /// Hide the dialog first: see `ITutorialDialogController`.
    virtual void SkipTutorial() = 0;
};

template <class Interface = ITutorialStateProvider>
class IntroductionTutorial : public ScriptedTutorial<Interface>, public ICheatIntroductionTutorialModel {
public:
    void SkipTutorial() override { this->_tutorialModel.SkipTutorial(); }

protected:
    using ScriptedTutorial<Interface>::ScriptedTutorial;
};

struct Introduction1TutorialModelDeps {
    TutorialModelFactory& _factory;
    IUpgradeableAreaItemData& _itemData;
    di::Lazy<ConstructableAreaViews> _sites;
    di::Lazy<IDecoratedAreaModelRepository> _decoratedAreas;
};

/// The first bus, the first classroom and the first upgrade.
class Introduction1TutorialModel final : public IntroductionTutorial<IIntroduction1TutorialModel>,
                                         private Introduction1TutorialModelDeps {
public:
    using Deps = Introduction1TutorialModelDeps;
    explicit Introduction1TutorialModel(Deps deps)
        : IntroductionTutorial(deps._factory, TutorialType::Introduction1Tutorial), Deps(deps) {}

    /// Leaves the classroom built.
    void SkipTutorial() override;

private:
    void Write(TutorialScript& script) const override;
};

/// Lunch.
class Introduction2TutorialModel final : public IntroductionTutorial<> {
public:
    explicit Introduction2TutorialModel(Deps deps)
        : IntroductionTutorial(deps._factory, TutorialType::Introduction2Tutorial) {}

private:
    void Write(TutorialScript& script) const override;
};

/// The exam.
class Introduction3TutorialModel final : public IntroductionTutorial<> {
public:
    explicit Introduction3TutorialModel(Deps deps)
        : IntroductionTutorial(deps._factory, TutorialType::Introduction3Tutorial) {}

private:
    void Write(TutorialScript& script) const override;
};

/// The next morning.
class Introduction4TutorialModel final : public IntroductionTutorial<> {
public:
    explicit Introduction4TutorialModel(Deps deps)
        : IntroductionTutorial(deps._factory, TutorialType::Introduction4Tutorial) {}

private:
    void Write(TutorialScript& script) const override;
};

}  // namespace homeroom
