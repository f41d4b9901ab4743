/*
 * Writes the reserved events as JSON objects under fixed keys. Optional fields pass through
 * `json::Write`, and values that are JSON already are nested as they are.
 */
#include "backend/event_hub/reserved_payloads.h"

#include "platform/json/mapping.h"

namespace homeroom {

json::Value PremiumCurrencyGainedPayload::ToJson() const {
    return json::Object{{"Amount", Amount}};
}

json::Value PremiumCurrencySpentPayload::ToJson() const {
    return json::Object{{"Amount", Amount}, {"Sink", Sink}, {"GameContext", GameContext}};
}

// The request time is sent as text, in the form that `DateTime::ToString` gives it, while the
// status code stays a number.
json::Value PredictionReceivedPayload::ToJson() const {
    return json::Object{{"PredictionId", PredictionId},
                        {"PredictionVersion", PredictionVersion},
                        {"PredictionValue", PredictionValue},
                        {"RequestClientTimeUtc", RequestClientTimeUtc.ToString()},
                        {"ResponseStatusCode", ResponseStatusCode}};
}

// The last four entries are optional in the struct, hence `json::Write`. The first five are plain
// values, so an unset price is sent as 0 and an unset text as an empty string.
json::Value IapImpressionPayload::ToJson() const {
    return json::Object{{"Type", Type},
                        {"ImpressionType", ImpressionType},
                        {"ItemStoreId", ItemStoreId},
                        {"LocalPrice", LocalPrice},
                        {"CurrencyCode", CurrencyCode},
                        {"OfferId", json::Write(OfferId)},
                        {"OfferName", json::Write(OfferName)},
                        {"Content", json::Write(Content)},
                        {"PredictionContext", json::Write(PredictionContext)}};
}

json::Value LevelSwitchedPayload::ToJson() const {
    return json::Object{{"AppPausesSinceAppStart", AppPausesSinceAppStart},
                        {"LevelSwitchesSinceAppStart", LevelSwitchesSinceAppStart},
                        {"FromContext", FromContext},
                        {"ToContext", ToContext}};
}

// `AttributionData` is sent as one JSON string. If it holds JSON itself, that arrives as quoted
// text and not as a nested object.
json::Value AttributionPayload::ToJson() const {
    return json::Object{{"AttributionData", AttributionData}};
}

}  // namespace homeroom
