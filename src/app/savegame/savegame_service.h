#pragma once

#include <memory>

#include "platform/rx/property.h"

namespace homeroom {

class ISavegame;

/// Lets the project's services see the savegame of the latest savegame scope. It is null before the first.
class ISavegameService {
public:
    virtual ~ISavegameService() = default;

    virtual rx::ReadOnlyProperty<std::shared_ptr<ISavegame>> Savegame() const = 0;
    virtual void SetSavegame(std::shared_ptr<ISavegame> savegame) = 0;
};

class SavegameService final : public ISavegameService {
public:
    rx::ReadOnlyProperty<std::shared_ptr<ISavegame>> Savegame() const override { return _savegame; }
    void SetSavegame(std::shared_ptr<ISavegame> savegame) override { _savegame.SetValue(std::move(savegame)); }

private:
    rx::Property<std::shared_ptr<ISavegame>> _savegame;
};

}  // namespace homeroom
