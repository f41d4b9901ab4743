/*
 * Describes the events about watched ads, cloud saves, privacy choices and use of the interface.
 * Each payload gets its event name from the template argument of `NamedPayload`, takes its data in
 * the constructor and writes it out in `ToJson`. A session start carries no data of its own, so an
 * alias of `EmptyPayload` is enough for it.
 */
#pragma once

#include <optional>

#include "backend/event_hub/data_platform_payload.h"
#include "platform/json/fields.h"

namespace homeroom {

using SessionStartPayload = EmptyPayload<DataPlatformEventName::SessionStart>;

struct MediationInformation {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string CreativeIdentifier;
    double Revenue = 0;
    // This list is the JSON mapping that `AdWatchedPayload::ToJson` relies on, so a new field has
    // to be added here too.
    JSON_FIELDS(AdUnitIdentifier, NetworkName, CreativeIdentifier, Revenue);
};

struct AdWatchedPayload final : NamedPayload<DataPlatformEventName::AdWatched> {
    AdWatchedPayload(bool success, std::string reasonForAd,
                     std::optional<homeroom::MediationInformation> mediation = {})
        : Success(success), ReasonForAd(std::move(reasonForAd)), MediationInformation(std::move(mediation)) {}
    json::Value ToJson() const override;

    bool Success;
    std::string ReasonForAd;
    // The type is written with its namespace because the field has the same name and hides the
    // type inside this struct.
    std::optional<homeroom::MediationInformation> MediationInformation;
};

struct CloudSaveSyncPayload final : NamedPayload<DataPlatformEventName::CloudSaveSync> {
    CloudSaveSyncPayload(bool succeeded, json::Value context) : Succeeded(succeeded), Context(std::move(context)) {}
    json::Value ToJson() const override;

    bool Succeeded;
    json::Value Context;
};

struct PrivacyStateChangedPayload final : NamedPayload<DataPlatformEventName::PrivacyStateChanged> {
    static constexpr std::string_view RegulationCcpa = "CCPA";
    static constexpr std::string_view RegulationIdfa = "IDFA Tracking";

    // `regulation` is copied into a string of the payload's own, so the view has to be valid only
    // during the call.
    PrivacyStateChangedPayload(std::string_view regulation, std::string state, json::Value context)
        : Regulation(regulation), State(std::move(state)), Context(std::move(context)) {}
    json::Value ToJson() const override;

    std::string Regulation;
    std::string State;
    json::Value Context;
};

struct UiInteractionPayload final : NamedPayload<DataPlatformEventName::UiInteraction> {
    UiInteractionPayload(std::string parentElement, std::string userInteractionElement, json::Value context)
        : ParentElement(std::move(parentElement)),
          UserInteractionElement(std::move(userInteractionElement)),
          Context(std::move(context)) {}
    json::Value ToJson() const override;

    std::string ParentElement;
    std::string UserInteractionElement;
    json::Value Context;
};

}  // namespace homeroom
