#pragma once

#include <string>

#include "platform/di/deps.h"
#include "platform/json/fields.h"

namespace homeroom {

class ITextBannerService;
namespace device {
class IShell;
struct ApplicationInfo;
struct DeviceInfo;
struct UnopenedLink;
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
    IDisposer& _disposer;
    ITextBannerService& _banner;
    const LinksConfig& _config;
    device::IShell& _shell;
    const device::DeviceInfo& _device;
    const device::ApplicationInfo& _application;
};

/// Everything that takes the player out of the game: the legal pages, the store's page and a mail to support. When
/// nothing on the computer can open a link, a banner says where to find it.
class OutwardLinks final : public IInitializable, private OutwardLinksDeps {
public:
    using Deps = OutwardLinksDeps;
    explicit OutwardLinks(Deps deps) : Deps(deps) {}

    void Initialize() override;

    void OpenPrivacyPolicy() const;
    void OpenTerms() const;
    void OpenImprint() const;
    void OpenStorePage() const;
    void WriteToSupport(std::string_view subject, std::string_view body) const;
};

/// "Nothing on this computer could open the link. …", in the player's language: where to find the link, or where a
/// shipped document could not be copied for other programs.
std::string NotOpenedText(const device::UnopenedLink& link);

}  // namespace homeroom
