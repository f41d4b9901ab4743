#pragma once

#include "game/areas/ids/area_id.h"
#include "game/tutorials/engine/tutorial_step.h"

/// The steps that begin and end a tutorial. A serial one has the game to itself, a parallel one runs beside it.
namespace homeroom {

class IConstructableAreaPersistenceRepository;
class ITutorialPoolPersistence;
class SerialTutorialMode;
enum class TutorialType;
struct SchoolAreasConfig;

class AbstractStartTutorialModeStep : public TutorialStep<IStartTutorialStep> {
public:
    bool CanContinueTutorial() const final { return _canContinueTutorial; }
    void Start(IDisposer& stepDisposer) final;

protected:
    /// Its first value says that the tutorial is due: true runs it, false closes it as completed.
    virtual rx::Observable<bool> StartEvent() = 0;
    virtual rx::Observable<> WhenModeIsFree() const = 0;
    virtual void EnterTutorialMode() = 0;

    template <class T>
    static rx::Observable<bool> RunOn(const rx::Observable<T>& signal) {
        return signal.Select([] { return true; });
    }
    /// Emits once, at once if that tutorial is completed already.
    static rx::Observable<bool> After(ITutorialPoolPersistence& tutorials, TutorialType type);

private:
    void Begin(bool canContinue);

    bool _canContinueTutorial = false;
};

/// A tutorial that falls due during another serial one waits for its end.
class AbstractStartSerialTutorialModeStep : public AbstractStartTutorialModeStep {
protected:
    explicit AbstractStartSerialTutorialModeStep(SerialTutorialMode& mode) : _serialMode(mode) {}

private:
    rx::Observable<> WhenModeIsFree() const final;
    void EnterTutorialMode() final;

    SerialTutorialMode& _serialMode;
};

class AbstractStartParallelTutorialModeStep : public AbstractStartTutorialModeStep {
private:
    rx::Observable<> WhenModeIsFree() const final { return rx::Return(Unit{}); }
    void EnterTutorialMode() final {}
};

struct SerialTutorialModeStepDeps {
    SerialTutorialMode& _mode;
};

class NeverStartsStartTutorialStep final : public AbstractStartSerialTutorialModeStep {
public:
    using Deps = SerialTutorialModeStepDeps;
    explicit NeverStartsStartTutorialStep(Deps deps) : AbstractStartSerialTutorialModeStep(deps._mode) {}

private:
    rx::Observable<bool> StartEvent() override { return rx::Never<bool>(); }
};

struct ConstructableAreaStateStartTutorialStepDeps {
    SerialTutorialMode& _mode;
    const SchoolAreasConfig& _areasConfig;
    IConstructableAreaPersistenceRepository& _constructions;
};

/// Starts while the area is built and not yet staffed; never, if it belongs to another school.
class ConstructableAreaStateStartTutorialStep final : public AbstractStartSerialTutorialModeStep,
                                                      private ConstructableAreaStateStartTutorialStepDeps {
public:
    using Deps = ConstructableAreaStateStartTutorialStepDeps;
    ConstructableAreaStateStartTutorialStep(Deps deps, AreaId area)
        : AbstractStartSerialTutorialModeStep(deps._mode), Deps(deps), _area(area) {}

private:
    rx::Observable<bool> StartEvent() override;

    AreaId _area;
};

class EndSerialTutorialModeStep final : public TutorialStep<IEndTutorialStep>, private SerialTutorialModeStepDeps {
public:
    using Deps = SerialTutorialModeStepDeps;
    explicit EndSerialTutorialModeStep(Deps deps) : Deps(deps) {}

    void Start(IDisposer& stepDisposer) override;
};

class EndParallelTutorialModeStep final : public TutorialStep<IEndTutorialStep> {
public:
    void Start(IDisposer&) override { Complete(); }
};

}  // namespace homeroom
