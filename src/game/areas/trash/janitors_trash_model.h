#pragma once

#include <unordered_map>

#include "game/areas/trash/trash_item_model.h"
#include "platform/di/scope.h"
#include "platform/host/probe.h"
#include "platform/rx/collection.h"

namespace homeroom {

class IDailyCycleModel;
class IJanitorPositionRepository;

/// The litter that lies in the school, and which janitor has claimed which piece.
class IJanitorsTrashModel {
public:
    virtual ~IJanitorsTrashModel() = default;

    /// Oldest first.
    virtual const rx::ReadOnlyCollection<std::shared_ptr<ITrashItemModel>>& ActiveTrashLocations() const = 0;
    virtual void AddTrash(std::shared_ptr<ITrashItemModel> trash) = 0;
    virtual void RemoveTrash(const ITrashItemModel& trash, Guid cleanerId) = 0;
    /// The janitor's claim, or else the nearest piece that nobody has claimed; null if there is none.
    virtual std::shared_ptr<ITrashItemModel> RequestClosestTrash(Guid janitorId) = 0;
};

/// Tells of every piece that has been cleaned, with the cleaner's id: the empty one for the player.
class ITrashTrigger {
public:
    virtual ~ITrashTrigger() = default;

    virtual rx::Observable<Guid> TrashCleanedInAnyWay() const = 0;
    rx::Observable<> TrashCleanedByThePlayer() const;
    rx::Observable<Guid> TrashCleanedByJanitor() const;
};

struct JanitorsTrashModelDeps {
    IDisposer& _disposer;
    IDailyCycleModel& _dailyCycle;
    IJanitorPositionRepository& _janitorPositions;
};

class JanitorsTrashModel final : public IJanitorsTrashModel,
                                 public ITrashTrigger,
                                 public host::IProbe,
                                 public IInitializable,
                                 private JanitorsTrashModelDeps {
public:
    using Deps = JanitorsTrashModelDeps;
    explicit JanitorsTrashModel(Deps deps) : Deps(deps) {}
    void Initialize() override;

    const rx::ReadOnlyCollection<std::shared_ptr<ITrashItemModel>>& ActiveTrashLocations() const override {
        return _active;
    }
    void AddTrash(std::shared_ptr<ITrashItemModel> trash) override { _active.Add(std::move(trash)); }
    void RemoveTrash(const ITrashItemModel& trash, Guid cleanerId) override;
    std::shared_ptr<ITrashItemModel> RequestClosestTrash(Guid janitorId) override;
    rx::Observable<Guid> TrashCleanedInAnyWay() const override { return _cleaned; }
    void Report(host::GameReport& report) const override { report.Trash = _active.Count(); }

private:
    rx::Collection<std::shared_ptr<ITrashItemModel>> _active;
    std::unordered_map<const ITrashItemModel*, Guid> _claims;
    rx::Subject<Guid> _cleaned;
};

}  // namespace homeroom
