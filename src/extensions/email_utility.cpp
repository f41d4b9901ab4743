#include "extensions/email_utility.h"

#include <string>

#include <fmt/core.h>

#include "platform/device/shell.h"

namespace homeroom::EmailUtility {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace

void SendEmail(device::IShell& shell, std::string_view mailto, std::string_view subject, std::string_view body) {
    shell.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", mailto, EscapeUrl(subject), EscapeUrl(body)));
}

}  // namespace homeroom::EmailUtility
