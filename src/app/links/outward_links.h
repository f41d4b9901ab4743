#pragma once

#include <string>

#include "platform/json/fields.h"

namespace homeroom {

namespace device {
class IShell;
struct ApplicationInfo;
struct DeviceInfo;
}  // namespace device

struct LinksConfig {
    std::string PolicyUrl;
    std::string TermsUrl;
    std::string ImprintUrl;
    /// For a device without a store of its own.
    std::string StorePageUrl;
    std::string SupportAddress;
    JSON_FIELDS(PolicyUrl, TermsUrl, ImprintUrl, StorePageUrl, SupportAddress);
};

struct OutwardLinksDeps {
    const LinksConfig& _config;
    device::IShell& _shell;
    const device::DeviceInfo& _device;
    const device::ApplicationInfo& _application;
};

/// Everything that takes the player out of the game: the legal pages, the store's page and a mail to support.
class OutwardLinks final : private OutwardLinksDeps {
public:
    using Deps = OutwardLinksDeps;
    explicit OutwardLinks(Deps deps) : Deps(deps) {}

    void OpenPrivacyPolicy() const;
    void OpenTerms() const;
    void OpenImprint() const;
    void OpenStorePage() const;
    void WriteToSupport(std::string_view subject, std::string_view body) const;
};

}  // namespace homeroom
