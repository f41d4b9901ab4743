#pragma once

#include "platform/di/deps.h"
#include "platform/rx/property.h"

namespace homeroom {

class IDispatcher;
class IGameInputController;
class IGameTimeModifier;
class IIdleCashModel;
class ISavegameScheduler;
class ITutorialInputBlockerModel;

struct SerialTutorialModeDeps {
    IDisposer& _disposer;
    IDispatcher& _dispatcher;
    IGameTimeModifier& _gameTime;
    IIdleCashModel& _idleCash;
    ISavegameScheduler& _savegameScheduler;
    ITutorialInputBlockerModel& _inputBlocker;
    IGameInputController& _gameInput;
};

/// Gives a tutorial the game to itself: no clock, no idle cash, no saving, no taps and no camera moves.
class SerialTutorialMode final : public IInitializable, private SerialTutorialModeDeps {
public:
    using Deps = SerialTutorialModeDeps;
    explicit SerialTutorialMode(Deps deps) : Deps(deps) {}

    void Initialize() override;

    rx::ReadOnlyProperty<bool> IsActive() const { return _isActive; }
    void Enter();
    /// Puts everything back to normal and saves, whether or not the mode was entered.
    void Exit();

private:
    rx::Property<bool> _isActive;
    bool _isQuitting = false;
};

}  // namespace homeroom
