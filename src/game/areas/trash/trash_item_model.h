/*
 * Declares a piece of litter as the rest of the game sees it, and the model behind it. A piece can
 * be cleaned until StartCleaning accepts a cleaner; from then on its progress climbs, and
 * TrashCleaned follows at the end. State is handed out read-only, so that it changes only through
 * the model's own methods.
 */
#pragma once

#include <memory>

#include "platform/base/guid.h"
#include "platform/math/geometry.h"
#include "platform/rx/property.h"

namespace homeroom {

class ICashPersistence;
class ICharacterModelRepository;
class IFacilityStaffPersistenceRepository;
class IJanitorsTrashModel;
class IStudentStatModelRepository;
struct FacilitiesConfig;

/// A piece of litter.
class ITrashItemModel {
public:
    virtual ~ITrashItemModel() = default;

    virtual Vector3 Position() const = 0;
    /// Spoils the mood of a student who walks into it, unless it is being cleaned.
    virtual void AffectStudent(Guid studentId) = 0;
    virtual rx::ReadOnlyProperty<bool> CanBeCleaned() const = 0;
    // Stays true after the player has finished, so it tells of a busy player only for pieces that
    // are still listed.
    virtual rx::ReadOnlyProperty<bool> IsCleanedByUser() const = 0;
    /// It is done at 1 or more.
    virtual rx::ReadOnlyProperty<float> CleaningProgress() const = 0;
    // Sent after the piece has left the list of active litter.
    virtual rx::Observable<> TrashCleaned() const = 0;
    // Sent once a cleaner is accepted, before the first step of progress.
    virtual rx::Observable<> CleanStarted() const = 0;
    /// By a janitor, or with the empty id by the player, who is refused while busy with another piece.
    virtual bool StartCleaning(Guid cleanerId) = 0;
};

struct TrashItemModelDeps {
    const FacilitiesConfig& _config;
    IJanitorsTrashModel& _trash;
    ICashPersistence& _cashPersistence;
    IStudentStatModelRepository& _studentStats;
    ICharacterModelRepository& _characters;
    IFacilityStaffPersistenceRepository& _facilityStaff;
};

class TrashItemModel final : public ITrashItemModel, private TrashItemModelDeps {
public:
    using Deps = TrashItemModelDeps;
    TrashItemModel(Deps deps, Vector3 position, IDisposer& disposer)
        : Deps(deps), _position(position), _disposer(disposer) {}

    Vector3 Position() const override { return _position; }
    void AffectStudent(Guid studentId) override;
    rx::ReadOnlyProperty<bool> CanBeCleaned() const override { return _canBeCleaned; }
    rx::ReadOnlyProperty<bool> IsCleanedByUser() const override { return _isCleanedByUser; }
    rx::ReadOnlyProperty<float> CleaningProgress() const override { return _cleaningProgress; }
    rx::Observable<> TrashCleaned() const override { return _cleaned; }
    rx::Observable<> CleanStarted() const override { return _cleanStarted; }
    bool StartCleaning(Guid cleanerId) override;

private:
    // In seconds: a fixed time for the player, one that depends on the staff member's level for a
    // janitor.
    float CleaningDuration(Guid cleanerId) const;
    // Must run once per piece, since each call pays the cash.
    void Finish(Guid cleanerId);

    Vector3 _position;
    // Ends the cleaning timer, whose callback holds this, so it must not outlive the model.
    IDisposer& _disposer;
    rx::Property<bool> _canBeCleaned{true};
    rx::Property<bool> _isCleanedByUser;
    // Elapsed seconds over the duration, so the last step can go past 1.
    rx::Property<float> _cleaningProgress;
    rx::Subject<> _cleaned;
    rx::Subject<> _cleanStarted;
};

}  // namespace homeroom
