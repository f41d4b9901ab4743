#pragma once

#include <cstdint>

#include "platform/time/time.h"

namespace homeroom {

class IMaxIdleTimeProvider;
class IUtcTimeService;
struct IdleSavegame;

/// The current school's idle record.
class IIdleSavegamePersistence {
public:
    virtual ~IIdleSavegamePersistence() = default;

    virtual int64_t OfflineSeconds() const = 0;
    virtual void SetOfflineSeconds(int64_t seconds) = 0;

    virtual double UnclaimedFunding() const = 0;
    /// Floors the amount.
    virtual void SetUnclaimedFunding(double cash) = 0;
    void ResetUnclaimedFunding() { SetUnclaimedFunding(0); }

    /// When the player was last seen in this school, as it counts at `now`; the minimum date if never. A stamp that is
    /// further ahead of `now` than the most time away that is paid for counts as `now`.
    virtual DateTime EffectiveLastIdleCollectedTimeStamp(DateTime now) const = 0;
    /// To now, unless the effective stamp is later: it never moves backwards.
    virtual void ResetLastIdleCollectedTimeStamp() = 0;
};

struct IdleSavegamePersistenceDeps {
    IdleSavegame& _savegame;
    IUtcTimeService& _utcTimeService;
    IMaxIdleTimeProvider& _maxIdleTimeProvider;
};

class IdleSavegamePersistence final : public IIdleSavegamePersistence, private IdleSavegamePersistenceDeps {
public:
    using Deps = IdleSavegamePersistenceDeps;
    explicit IdleSavegamePersistence(Deps deps) : Deps(deps) {}

    int64_t OfflineSeconds() const override;
    void SetOfflineSeconds(int64_t seconds) override;
    double UnclaimedFunding() const override;
    void SetUnclaimedFunding(double cash) override;
    DateTime EffectiveLastIdleCollectedTimeStamp(DateTime now) const override;
    void ResetLastIdleCollectedTimeStamp() override;

private:
    bool IsTakenAsNow(DateTime stamp, DateTime now) const;
};

}  // namespace homeroom
