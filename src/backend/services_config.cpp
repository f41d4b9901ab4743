/*
 * Reads the service settings from their JSON file when the container builds the config. Without a
 * file, the defaults apply silently: every URL is empty. A file that cannot be read or parsed
 * gives the same defaults, but leaves an error in the log.
 */
#include "backend/services_config.h"

#include "core/logging/logger.h"
#include "platform/di/container.h"
#include "platform/files/file_store.h"
#include "platform/http/message.h"
#include "platform/json/mapping.h"

namespace homeroom {
namespace {

json::Value ParseWithoutQuoting(std::string_view text) {
    try {
        return json::Parse(text);
    } catch (const FormatException&) {
        // The parser quotes what it read last, which may be a key.
        throw FormatException("it is not valid JSON");
    }
}

ServicesConfig Load(di::Container& container) {
    try {
        const auto text = container.Resolve<files::FileStore>().ReadIfListed(ServicesConfig::FileName);
        if (text) return json::Read<ServicesConfig>(ParseWithoutQuoting(*text));
    } catch (const Exception& failure) {
        container.Resolve<IMVPLogger>().Error("{0}: {1}. All services are off.", ServicesConfig::FileName,
                                              failure.Message());
    }
    return {};
}

}  // namespace

// An empty URL passes, since it marks a service that is off. Only the addresses are checked: a
// missing key, account or game id is not noticed here.
void ServicesConfig::Validate() const {
    for (const std::string& url : {Identity.Url, CloudSave.Url, EventHub.TokenUrl, Geolocation.Url}) {
        json::Require(url.empty() || http::IsWebUrl(url), "a URL must be empty or an http or https address");
    }
}

void InstallServicesConfig(di::Container& container) {
    container.BindValue(Load);
}

}  // namespace homeroom
