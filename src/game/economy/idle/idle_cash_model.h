#pragma once

#include <cstdint>

#include "platform/di/scope.h"
#include "platform/rx/subject.h"

namespace homeroom {

class ICashPersistence;
class IIdleCashCalculationModel;
class IIdleOfflineSecondsModel;
class IIdleSavegamePersistence;
class IMaxIdleTimeProvider;
class ISavegameScheduler;

/// The idle cash on offer.
struct IdleCashPanelDto {
    /// The seconds that are paid for: `Seconds`, up to the cap.
    int64_t RewardSeconds = 0;
    int64_t Seconds = 0;
    double Cash = 0;

    bool PotentialExtensionOfRewards() const { return RewardSeconds < Seconds; }
};

/// Idle cash that an advert has multiplied.
struct IdleCashGainedData {
    /// Before the multiplier.
    double IdleCash = 0;
    double Multiplier = 1;
};

/// Offers what the school earned while the player was away, and pays it out.
class IIdleCashModel {
public:
    virtual ~IIdleCashModel() = default;

    /// While deactivated, absences add up and are offered together with the next one.
    virtual void DeactivateIdleCashTrigger() = 0;
    virtual void ActivateIdleCashTrigger() = 0;
    virtual bool IsIdleCashTriggerActive() const = 0;

    /// The latest is replayed.
    virtual rx::Observable<IdleCashPanelDto> TriggerPanelOpen() const = 0;
    virtual IdleCashPanelDto RecalculateIdleCashForSeconds(int64_t seconds) = 0;

    virtual void GiveIdleCash(double multiplier) = 0;
    virtual void GiveIdleCashWithAdGainedData(const IdleCashGainedData& data) = 0;
    virtual rx::Observable<double> IdleCashReceived() const = 0;
    virtual rx::Observable<IdleCashGainedData> IdleCashWithAdMultiplierReceived() const = 0;
};

struct IdleCashModelDeps {
    IIdleOfflineSecondsModel& _offlineSecondsModel;
    IDisposer& _disposer;
    ICashPersistence& _cashPersistence;
    IIdleSavegamePersistence& _idlePersistence;
    IMaxIdleTimeProvider& _maxIdleTimeProvider;
    IIdleCashCalculationModel& _calculationModel;
    ISavegameScheduler& _savegameScheduler;
};

class IdleCashModel final : public IIdleCashModel, public IInitializable, private IdleCashModelDeps {
public:
    using Deps = IdleCashModelDeps;
    explicit IdleCashModel(Deps deps) : Deps(deps) {}

    void Initialize() override;
    void DeactivateIdleCashTrigger() override { _activated = false; }
    void ActivateIdleCashTrigger() override { _activated = true; }
    bool IsIdleCashTriggerActive() const override { return _activated; }
    rx::Observable<IdleCashPanelDto> TriggerPanelOpen() const override { return _triggerPanelOpen; }
    IdleCashPanelDto RecalculateIdleCashForSeconds(int64_t seconds) override;
    void GiveIdleCash(double multiplier) override { _idleCashReceived.OnNext(PayOut(multiplier)); }
    void GiveIdleCashWithAdGainedData(const IdleCashGainedData& data) override;
    rx::Observable<double> IdleCashReceived() const override { return _idleCashReceived; }
    rx::Observable<IdleCashGainedData> IdleCashWithAdMultiplierReceived() const override { return _multipliedReceived; }

private:
    void Offer(int64_t seconds);
    double PayOut(double multiplier);

    rx::ReplaySubject<IdleCashPanelDto> _triggerPanelOpen{1};
    rx::Subject<double> _idleCashReceived;
    rx::Subject<IdleCashGainedData> _multipliedReceived;
    bool _activated = true;
};

}  // namespace homeroom
