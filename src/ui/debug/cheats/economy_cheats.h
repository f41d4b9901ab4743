/*
 * Declares the cheat containers for money, time away and boosts. The currency and boost containers
 * keep no values of their own and work straight on the persistence, whereas the idle container
 * holds an amount until it is confirmed.
 */
#pragma once

#include "ui/debug/console/cheat_options.h"

namespace homeroom {

class IBoostPersistence;
class ICashPersistence;
class ICheatCashPersistence;
class ICheatIdleOfflineSeconds;
class ICheatReputationPersistence;
class ICheatSuperCashPersistence;
class ISuperCashPersistence;

// Cash and supercash are read through the ordinary interfaces and written through the cheat ones;
// reputation uses one writable value for both.
struct CurrenciesCheatsContainerDeps {
    ICashPersistence& _cash;
    ICheatCashPersistence& _cashCheats;
    ISuperCashPersistence& _superCash;
    ICheatSuperCashPersistence& _superCashCheats;
    ICheatReputationPersistence& _reputationCheats;
};

/// Sets the amounts directly: no statistics, and no sound.
class CurrenciesCheatsContainer final : public ICheatContainer, private CurrenciesCheatsContainerDeps {
public:
    using Deps = CurrenciesCheatsContainerDeps;
    explicit CurrenciesCheatsContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;
};

struct IdleCashCheatsContainerDeps {
    ICheatIdleOfflineSeconds& _offlineSeconds;
};

/// Pretends that the player has been away.
class IdleCashCheatsContainer final : public ICheatContainer, private IdleCashCheatsContainerDeps {
public:
    using Deps = IdleCashCheatsContainerDeps;
    explicit IdleCashCheatsContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;

private:
    // The unit divides the stored total, so it must not be zero.
    void AddOfflineTime(CheatOptions& options, std::string name, int64_t unitSeconds);

    // Pending seconds, shared by the three time options. They reach the offline model only through
    // the confirm button, which sets them back to zero.
    int64_t _offlineTime = 0;
};

struct BoostCheatsContainerDeps {
    IBoostPersistence& _boosts;
};

class BoostCheatsContainer final : public ICheatContainer, private BoostCheatsContainerDeps {
public:
    using Deps = BoostCheatsContainerDeps;
    explicit BoostCheatsContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;
};

}  // namespace homeroom
