#pragma once

#include <map>

#include "game/tutorials/tutorial_type.h"
#include "platform/rx/property.h"

namespace homeroom {

struct TutorialPoolSavegame;
struct TutorialSavegame;

class ITutorialPersistence {
public:
    virtual ~ITutorialPersistence() = default;

    virtual TutorialType TutorialId() const = 0;
    /// Setting it writes the saved record at once.
    virtual rx::Property<bool> IsCompleted() const = 0;
};

class TutorialPersistence final : public ITutorialPersistence {
public:
    TutorialPersistence(TutorialSavegame& savegame, IDisposer& disposer);

    TutorialType TutorialId() const override;
    rx::Property<bool> IsCompleted() const override { return _isCompleted; }

private:
    const TutorialSavegame& _savegame;
    rx::Property<bool> _isCompleted;
};

/// Which tutorials have been completed. Many features wait for one of them.
class ITutorialPoolPersistence {
public:
    virtual ~ITutorialPoolPersistence() = default;

    virtual ITutorialPersistence& operator[](TutorialType type) = 0;
};

struct TutorialPoolPersistenceDeps {
    TutorialPoolSavegame& _savegame;
    IDisposer& _disposer;
};

class TutorialPoolPersistence final : public ITutorialPoolPersistence {
public:
    using Deps = TutorialPoolPersistenceDeps;
    /// If a tutorial has two entries, the first counts.
    explicit TutorialPoolPersistence(Deps deps);

    ITutorialPersistence& operator[](TutorialType type) override;

private:
    std::map<TutorialType, TutorialPersistence> _tutorials;
};

}  // namespace homeroom
