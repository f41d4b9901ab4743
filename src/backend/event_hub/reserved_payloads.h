/*
 * Describes further events in the same way as the published ones: a name, public fields and a
 * `ToJson`. There are no constructors that take the data, so a publisher creates a payload and
 * then sets its fields. Numbers start at zero and optional fields start out empty, which keeps an
 * unset field from holding a random value.
 */
#pragma once

#include <optional>

#include "backend/event_hub/data_platform_payload.h"
#include "platform/time/time.h"

namespace homeroom {

// The event hub accepts these, but no feature publishes them.

using ShopOpenedPayload = EmptyPayload<DataPlatformEventName::ShopOpened>;
using IapPurchaseCancelledPayload = EmptyPayload<DataPlatformEventName::IapPurchaseCancelled>;

struct PremiumCurrencyGainedPayload final : NamedPayload<DataPlatformEventName::PremiumCurrencyGained> {
    json::Value ToJson() const override;

    double Amount = 0;
};

struct PremiumCurrencySpentPayload final : NamedPayload<DataPlatformEventName::PremiumCurrencySpent> {
    json::Value ToJson() const override;

    double Amount = 0;
    int Sink = 0;
    json::Value GameContext;
};

struct PredictionReceivedPayload final : NamedPayload<DataPlatformEventName::PredictionReceived> {
    json::Value ToJson() const override;

    std::string PredictionId;
    int PredictionVersion = 0;
    double PredictionValue = 0;
    DateTime RequestClientTimeUtc;
    int64_t ResponseStatusCode = 0;
};

struct IapImpressionPayload final : NamedPayload<DataPlatformEventName::IapImpression> {
    json::Value ToJson() const override;

    std::string Type;
    std::string ImpressionType;
    std::string ItemStoreId;
    double LocalPrice = 0;
    std::string CurrencyCode;
    std::optional<int> OfferId;
    std::optional<std::string> OfferName;
    std::optional<OrderedMap<std::string, int>> Content;
    // `std::optional` needs the complete type, so `PredictionReceivedPayload` has to be defined
    // above this struct.
    std::optional<PredictionReceivedPayload> PredictionContext;
};

// Unlike its neighbours, this event gives its name as text and implements `IDataPlatformPayload`
// directly, without a value of `DataPlatformEventName`.
struct LevelSwitchedPayload final : IDataPlatformPayload {
    std::string GetEventName() const override { return "LevelSwitched"; }
    json::Value ToJson() const override;

    int AppPausesSinceAppStart = 0;
    int LevelSwitchesSinceAppStart = 0;
    json::Value FromContext;
    json::Value ToContext;
};

struct AttributionPayload final : NamedPayload<DataPlatformEventName::Attribution> {
    json::Value ToJson() const override;

    std::string AttributionData;
};

}  // namespace homeroom
