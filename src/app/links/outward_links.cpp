/*
 * Hands the ways out of the game to the shell, with the addresses taken from the links config. A
 * failure is not answered by the calls themselves: it arrives through the shell's OnNotOpened, and
 * the subscription made in Initialize turns it into a banner.
 */
#include "app/links/outward_links.h"

#include "extensions/app_store_helper.h"
#include "extensions/email_utility.h"
#include "platform/device/device_info.h"
#include "platform/device/shell.h"
#include "platform/rx/disposable.h"
#include "platform/text/format.h"
#include "platform/widgets/rich_text.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

// An empty Where marks a document that could not be copied, and the text then names NotCopiedTo
// without looking at IsMail. Otherwise IsMail picks between the sentence for a mail and the one
// for a link.
std::string NotOpenedText(const device::UnopenedLink& link) {
    // A folder may be named like a tag.
    if (link.Where.empty())
        return text::Format(ScriptLocalization::DocumentNotCopied(), widgets::EscapeTags(link.NotCopiedTo));
    return text::Format(link.IsMail ? ScriptLocalization::MailNotOpened() : ScriptLocalization::LinkNotOpened(),
                        widgets::EscapeTags(link.Where));
}

void OutwardLinks::Initialize() {
    _shell.OnNotOpened()
        .Subscribe([this](const device::UnopenedLink& link) { _banner.ShowBanner(NotOpenedText(link)); })
        .AddTo(_disposer);
}

void OutwardLinks::OpenPrivacyPolicy() const {
    _shell.OpenUrl(_config.PolicyUrl);
}

void OutwardLinks::OpenTerms() const {
    _shell.OpenUrl(_config.TermsUrl);
}

void OutwardLinks::OpenImprint() const {
    _shell.OpenUrl(_config.ImprintUrl);
}

void OutwardLinks::OpenStorePage() const {
    // Linux takes the page from the config; the other platforms are left to the store helper.
    if (_device.Platform == device::RuntimePlatform::Linux) return _shell.OpenUrl(_config.StorePageUrl);
    AppStoreHelper::OpenPlatformStore(_shell, _device, _application);
}

void OutwardLinks::WriteToSupport(std::string_view subject, std::string_view body) const {
    EmailUtility::SendEmail(_shell, _config.SupportAddress, subject, body);
}

}  // namespace homeroom
