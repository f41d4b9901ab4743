/*
 * Puts the message into a `mailto:` link for the shell to open; subject and body are escaped
 * separately, before they are joined.
 */
#include "extensions/email_utility.h"

#include <fmt/core.h>

#include "platform/device/shell.h"
#include "platform/http/message.h"

namespace homeroom::EmailUtility {

void SendEmail(device::IShell& shell, std::string_view mailto, std::string_view subject, std::string_view body) {
    shell.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", mailto, http::Escape(subject), http::Escape(body)));
}

}  // namespace homeroom::EmailUtility
