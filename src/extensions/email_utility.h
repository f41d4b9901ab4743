#pragma once

#include <string_view>

namespace homeroom::device {
class IShell;
}

namespace homeroom::EmailUtility {

/// Opens the player's mail program on a new message. `mailto` is one of our own addresses and is not escaped.
void SendEmail(device::IShell& shell, std::string_view mailto, std::string_view subject, std::string_view body);

}  // namespace homeroom::EmailUtility
