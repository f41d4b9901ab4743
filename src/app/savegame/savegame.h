#pragma once

#include <memory>
#include <string>

#include "platform/base/type_name.h"
#include "platform/json/fields.h"
#include "platform/rx/observable.h"

namespace homeroom {

/// The layout that this build writes. Raising it takes a migration.
constexpr int CurrentSavegameVersion = 17;

/// A savegame, as seen by code that does not know every feature.
class ISavegame {
public:
    virtual ~ISavegame() = default;

    virtual const std::string& Id() const = 0;
    virtual int Version() const = 0;
    /// The root: {"Id", "Version", "Data"}.
    virtual json::Value ToJson() const = 0;

    /// One of the top-level records: `savegame.Record<SessionSavegame>()`.
    template <class T>
    T& Record() {
        return *static_cast<T*>(RecordOf(TypeIdOf<T>()));
    }
    template <class T>
    const T& Record() const {
        return const_cast<ISavegame&>(*this).Record<T>();
    }

private:
    virtual void* RecordOf(TypeId type) = 0;
};

class ISavegameFactory {
public:
    virtual ~ISavegameFactory() = default;

    /// From a root of the current version. Throws `LoadError`.
    virtual std::shared_ptr<ISavegame> Create(const json::Value& root) = 0;
    virtual std::shared_ptr<ISavegame> CreateNew() = 0;
};

class ISavegameLifecycleProvider {
public:
    virtual ~ISavegameLifecycleProvider() = default;

    /// Fires before each new savegame is built.
    virtual rx::Observable<Unit> OnLocalSavegameCreated() const = 0;
};

}  // namespace homeroom
