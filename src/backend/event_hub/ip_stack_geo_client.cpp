/*
 * Finds the device's country code through an HTTP geolocation service. `GetCountryCode` sends the
 * request and passes the answer to `Read`, which picks the code out of the JSON. An answer that
 * cannot be read ends the stream empty, just as a failed request does.
 */
#include "backend/event_hub/ip_stack_geo_client.h"

#include "backend/backend_loggers.h"
#include "backend/event_hub/observable_web.h"
#include "backend/services_config.h"
#include "platform/json/value.h"

namespace homeroom {

bool IpStackGeoClient::IsOn() const {
    return _services.HasGeolocation();
}

rx::Observable<std::string> IpStackGeoClient::GetCountryCode() {
    const auto& service = _services.Geolocation;
    return ObservableWeb::Send(_client, {.Url = service.Url + "/check?access_key=" + http::Escape(service.Key)})
        .Catch([this](const Error& error) {
            // Handled before `SelectMany`, so a failed request does not reach `Read` and is not
            // logged there a second time.
            _logger.Error("Error encountered when contacting ipstack", error);
            return rx::Empty<std::string>();
        })
        .SelectMany([this](const std::string& answer) { return Read(answer); });
}

rx::Observable<std::string> IpStackGeoClient::Read(const std::string& answer) {
    try {
        const json::Value document = json::Parse(answer);
        json::Require(document.IsObject(), "expected an object");
        const json::Value* code = document.Find("country_code");
        // A missing, null or empty code is a valid answer and gives "XX", which the caller stores
        // like any other code.
        const bool isKnown = code && !code->IsNull() && !code->AsString().empty();
        return rx::Return(isKnown ? code->AsString() : std::string(UnknownCountryCode));
    } catch (const FormatException&) {
        // Without the parser's own error, which quotes the answer unmasked.
        const std::string quoted = answer.empty() ? "nullOrEmpty" : QuoteAnswer(answer, _services.Geolocation.Key);
        _logger.Critical("Error encountered when deserializing ipstack result", MakeError("Response : " + quoted));
        return rx::Empty<std::string>();
    }
}

}  // namespace homeroom
