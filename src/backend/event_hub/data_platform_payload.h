#pragma once

#include <string>

#include "platform/base/enum_names.h"
#include "platform/base/ordered_map.h"
#include "platform/json/value.h"

namespace homeroom {

enum class DataPlatformEventName {
    AdWatched,
    Attribution,
    IapPurchaseCancelled,
    PremiumCurrencyGained,
    PremiumCurrencySpent,
    SessionStart,
    ShopOpened,
    IapImpression,
    SubscriptionPurchase,
    EconomyTransaction,
    PrivacyStateChanged,
    PredictionReceived,
    UiInteraction,
    CloudSaveSync
};
ENUM_NAMES(DataPlatformEventName, AdWatched, Attribution, IapPurchaseCancelled, PremiumCurrencyGained,
           PremiumCurrencySpent, SessionStart, ShopOpened, IapImpression, SubscriptionPurchase, EconomyTransaction,
           PrivacyStateChanged, PredictionReceived, UiInteraction, CloudSaveSync);

/// The details of an event, in the order in which they are sent.
using PayloadContext = OrderedMap<std::string, std::string>;

/// What an analytics event says.
class IDataPlatformPayload {
public:
    virtual ~IDataPlatformPayload() = default;

    virtual std::string GetEventName() const = 0;
    /// An object, in which an absent value is null.
    virtual json::Value ToJson() const = 0;
};

/// The base of the payloads whose event the hub knows by name.
template <DataPlatformEventName Name>
class NamedPayload : public IDataPlatformPayload {
public:
    std::string GetEventName() const final { return ToString(Name); }
};

/// An event that says nothing but that it happened.
template <DataPlatformEventName Name>
class EmptyPayload final : public NamedPayload<Name> {
public:
    json::Value ToJson() const override { return json::Object{}; }
};

}  // namespace homeroom
