/*
 * Declares the running total of unpaid time away, split into a main interface, a cheat interface
 * that adds seconds by hand, and one class that implements both. Listeners get the total pushed to
 * them through an observable, while other code can ask for it and for its start directly. The
 * class itself holds only the subject, that start and a level flag; the services it works with are
 * passed in.
 */
#pragma once

#include <cstdint>

#include "platform/rx/subject.h"

namespace homeroom {

class IAdService;
class IApplicationStateProvider;
class IIapService;
class IIdleSavegamePersistence;
class IOfflineTimer;
class IUtcTimeService;
struct Absence;

/// The time away that counts and has not been paid for.
class IIdleOfflineSecondsModel {
public:
    virtual ~IIdleOfflineSecondsModel() = default;

    /// The unpaid total, whenever it is due to be offered. The latest is replayed.
    virtual rx::Observable<int64_t> TriggerIdleCashPanel() const = 0;
    virtual int64_t OfflineSeconds() const = 0;
    /// When the first unpaid absence began.
    virtual DateTime OfflineSince() const = 0;
    virtual void ResetIdleSeconds() = 0;
};

// Kept apart from the main interface, so that code which only reads or resets the total has no way
// to add to it.
class ICheatIdleOfflineSeconds {
public:
    virtual ~ICheatIdleOfflineSeconds() = default;
    virtual void AddSeconds(int64_t seconds) = 0;
};

// References only: the model owns none of these, so each must outlive it.
struct IdleOfflineSecondsModelDeps {
    IIdleSavegamePersistence& _idlePersistence;
    IOfflineTimer& _offlineTimer;
    IAdService& _adService;
    IIapService& _iapService;
    IApplicationStateProvider& _applicationStateProvider;
    IUtcTimeService& _timeService;
    IDisposer& _disposer;
};

class IdleOfflineSecondsModel final : public IIdleOfflineSecondsModel,
                                      public ICheatIdleOfflineSeconds,
                                      private IdleOfflineSecondsModelDeps {
public:
    using Deps = IdleOfflineSecondsModelDeps;
    explicit IdleOfflineSecondsModel(Deps deps);

    rx::Observable<int64_t> TriggerIdleCashPanel() const override { return _triggerIdleCashPanel; }
    int64_t OfflineSeconds() const override;
    DateTime OfflineSince() const override { return _offlineSince; }
    void ResetIdleSeconds() override;
    void AddSeconds(int64_t seconds) override;

private:
    void OnOfflineTime(const Absence& absence);
    bool Counts(const Absence& absence) const;
    void Accept(const Absence& absence);

    // Holds one value: after totals of 60 and 90, a late subscriber is sent 90 alone.
    rx::ReplaySubject<int64_t> _triggerIdleCashPanel{1};
    DateTime _offlineSince;
    bool _isLevelStart = true;
};

}  // namespace homeroom
