#pragma once

#include "backend/event_hub/economy_transaction_payload.h"
#include "game/areas/ids/area_item_id.h"
#include "game/characters/stats/student_stat_kind.h"
#include "platform/base/guid.h"

namespace homeroom {

enum class DecorationType;
struct IapPackage;
struct IgpPackage;

/// Describes each way in which gems come and go. It only builds payloads; the gem wallet publishes most of them.
class IEconomyTransactionPayloadFactory {
public:
    virtual ~IEconomyTransactionPayloadFactory() = default;

    virtual EconomyTransactionPayload PremiumTeacherHired(double cost, StudentStatKind knowledgeOfTheDay) const = 0;
    virtual EconomyTransactionPayload PremiumFacilityStaffHired(double cost, Guid guid) const = 0;
    virtual EconomyTransactionPayload IapBought(const IapPackage& packageAcquired) const = 0;
    virtual EconomyTransactionPayload SkipAllBuildTime(double cost, AreaId areaId, double secondsRemaining) const = 0;
    virtual EconomyTransactionPayload PremiumItemBought(double cost, AreaItemId itemId, int level) const = 0;
    virtual EconomyTransactionPayload PremiumAreaDecorationBought(double cost, uint32_t decorationId,
                                                                  DecorationType type, int level) const = 0;
    virtual EconomyTransactionPayload GemsEarnedByWatchingInstantGemsAd(double gemsAcquired) const = 0;
    virtual EconomyTransactionPayload GemsEarnedByConsecutiveAds(double gemsAcquired) const = 0;
    virtual EconomyTransactionPayload GemsEarnedByMissions(double gemsAcquired, int id) const = 0;
    virtual EconomyTransactionPayload GemsEarnedByDailyRewards(double amount, int day) const = 0;
};

class IIgpTransactionPayloadFactory {
public:
    virtual ~IIgpTransactionPayloadFactory() = default;
    virtual EconomyTransactionPayload IgpBought(const IgpPackage& packageAcquired) const = 0;
};

class IIapPackageProcessorReporter {
public:
    virtual ~IIapPackageProcessorReporter() = default;

    /// Publishes the purchase of a store package, if it holds gems.
    virtual void Report(const IapPackage& iapPackage) = 0;
};

}  // namespace homeroom
