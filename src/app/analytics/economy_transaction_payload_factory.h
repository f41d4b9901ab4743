/*
 * Declares the builders that turn one gain or cost of gems into an EconomyTransactionPayload, and
 * a reporter that publishes store purchases on the analytics bus. One class implements both
 * factory interfaces, so code that needs only IgpBought can depend on the smaller one. The
 * building methods are const and return the payload by value, which leaves sending it to the
 * caller. The reporter is one such caller: it holds a factory interface next to the bus.
 */
#pragma once

#include "backend/event_hub/economy_transaction_payload.h"
#include "game/areas/ids/area_item_id.h"
#include "game/characters/stats/student_stat_kind.h"
#include "platform/base/guid.h"
#include "platform/di/deps.h"

namespace homeroom {

// An enum class declared without a base has int underneath, so it can be passed by value here
// without its header. The full definition must keep int, or the two declarations no longer agree.
enum class DecorationType;
// These types appear below only as references or inside di::Lazy, so their names are enough here.
// A source file that reads their members has to include the real headers.
struct FacilitiesConfig;
class IAnalyticsBus;
class IgpProductCatalogue;
class IInstantCashModel;
class IProgressModel;
class IQuorvelAreasModel;
class IUpgradeableAreaItemData;
struct RewardItem;
struct SchoolAreasConfig;
struct IapPackage;
struct IgpPackage;

/// Describes each way in which gems come and go. It only builds payloads; the gem wallet publishes most of them.
class IEconomyTransactionPayloadFactory {
public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~IEconomyTransactionPayloadFactory() = default;

    virtual EconomyTransactionPayload PremiumTeacherHired(double cost, StudentStatKind knowledgeOfTheDay) const = 0;
    virtual EconomyTransactionPayload PremiumFacilityStaffHired(double cost, Guid guid) const = 0;
    virtual EconomyTransactionPayload IapBought(const IapPackage& packageAcquired) const = 0;
    // Both cost and secondsRemaining are doubles, so a call with the two exchanged still compiles.
    // Check their order at each new call.
    virtual EconomyTransactionPayload SkipAllBuildTime(double cost, AreaId areaId, double secondsRemaining) const = 0;
    virtual EconomyTransactionPayload PremiumItemBought(double cost, AreaItemId itemId, int level) const = 0;
    // The decoration is a bare number here, not a typed id like AreaItemId. With (50, 7, type, 2)
    // decoration 7 is bought at level 2 for 50; exchanging the 7 and the 2 would compile as well.
    virtual EconomyTransactionPayload PremiumAreaDecorationBought(double cost, uint32_t decorationId,
                                                                  DecorationType type, int level) const = 0;
    virtual EconomyTransactionPayload GemsEarnedByWatchingInstantGemsAd(double gemsAcquired) const = 0;
    virtual EconomyTransactionPayload GemsEarnedByConsecutiveAds(double gemsAcquired) const = 0;
    // The amount comes first and the mission's id second: (5, 12) means 5 gems from mission 12. An
    // int converts to double silently, so the reverse order also compiles.
    virtual EconomyTransactionPayload GemsEarnedByMissions(double gemsAcquired, int id) const = 0;
    virtual EconomyTransactionPayload GemsEarnedByDailyRewards(double amount, int day) const = 0;
};

// Whoever holds IEconomyTransactionPayloadFactory cannot reach IgpBought through it and has to ask
// for this interface.
class IIgpTransactionPayloadFactory {
public:
    virtual ~IIgpTransactionPayloadFactory() = default;
    virtual EconomyTransactionPayload IgpBought(const IgpPackage& packageAcquired) const = 0;
};

// Report returns nothing, so its caller cannot tell a package that was published from one that was
// passed over.
class IIapPackageProcessorReporter {
public:
    virtual ~IIapPackageProcessorReporter() = default;

    /// Publishes the purchase of a store package, if it holds gems.
    virtual void Report(const IapPackage& iapPackage) = 0;
};

/// The models that spend and earn gems take this factory, so it asks for theirs only when it builds a payload.
struct EconomyTransactionPayloadFactoryDeps {
    // Plain references: both the progress model and the area configuration must exist before the
    // factory is built and must outlive it.
    IProgressModel& _progressModel;
    const SchoolAreasConfig& _areas;
    // This and the entries below must not be resolved in the factory's constructor. A model that
    // is still being built may be waiting for this very factory, and the two would then need each
    // other first.
    di::Lazy<IQuorvelAreasModel> _areasModel;
    di::Lazy<const IgpProductCatalogue> _igpCatalogue;
    di::Lazy<IInstantCashModel> _instantCashModel;
    di::Lazy<IUpgradeableAreaItemData> _itemData;
    di::Lazy<const FacilitiesConfig> _facilitiesConfig;
};

// The dependencies are a private base, so methods use _areas or _itemData like members of their
// own, while callers see just the two interfaces.
class EconomyTransactionPayloadFactory final : public IEconomyTransactionPayloadFactory,
                                               public IIgpTransactionPayloadFactory,
                                               private EconomyTransactionPayloadFactoryDeps {
public:
    using Deps = EconomyTransactionPayloadFactoryDeps;
    // Copying the struct copies references and lazy handles. The models behind the references stay
    // shared with the rest of the game.
    explicit EconomyTransactionPayloadFactory(Deps deps) : Deps(deps) {}

    EconomyTransactionPayload PremiumTeacherHired(double cost, StudentStatKind knowledgeOfTheDay) const override;
    EconomyTransactionPayload PremiumFacilityStaffHired(double cost, Guid guid) const override;
    EconomyTransactionPayload IapBought(const IapPackage& packageAcquired) const override;
    EconomyTransactionPayload SkipAllBuildTime(double cost, AreaId areaId, double secondsRemaining) const override;
    EconomyTransactionPayload PremiumItemBought(double cost, AreaItemId itemId, int level) const override;
    EconomyTransactionPayload PremiumAreaDecorationBought(double cost, uint32_t decorationId, DecorationType type,
                                                          int level) const override;
    EconomyTransactionPayload GemsEarnedByWatchingInstantGemsAd(double gemsAcquired) const override;
    EconomyTransactionPayload GemsEarnedByConsecutiveAds(double gemsAcquired) const override;
    EconomyTransactionPayload GemsEarnedByMissions(double gemsAcquired, int id) const override;
    EconomyTransactionPayload GemsEarnedByDailyRewards(double amount, int day) const override;
    EconomyTransactionPayload IgpBought(const IgpPackage& packageAcquired) const override;

private:
    // Takes the context by value and returns the result, so the caller's own context stays as it
    // was and the call can be nested with WithSchool.
    PayloadContext WithArea(PayloadContext context, AreaId area) const;
    PayloadContext WithSchool(PayloadContext context) const;
    TransactionData SoftCurrency(const RewardItem& instantCash) const;
};

// The reporter knows the factory by its interface, so another implementation can stand behind it.
// Both references must outlive the reporter.
struct IapPackageProcessorReporterDeps {
    IEconomyTransactionPayloadFactory& _payloadFactory;
    IAnalyticsBus& _analyticsBus;
};

class IapPackageProcessorReporter final : public IIapPackageProcessorReporter, private IapPackageProcessorReporterDeps {
public:
    using Deps = IapPackageProcessorReporterDeps;
    explicit IapPackageProcessorReporter(Deps deps) : Deps(deps) {}

    void Report(const IapPackage& iapPackage) override;
};

}  // namespace homeroom
