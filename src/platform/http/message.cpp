/*
 * Finds response headers by name, and checks or encodes the text that goes into requests.
 */
#include "platform/http/message.h"

#include <QUrl>

#include "platform/text/strings.h"

namespace homeroom::http {

std::optional<std::string> Response::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        // If several names differ only in case, the first one in the map's order wins.
        if (text::EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

bool IsWebUrl(std::string_view url) {
    const QUrl parsed(QString::fromUtf8(url.data(), std::ssize(url)), QUrl::StrictMode);
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == u"http" || parsed.scheme() == u"https");
}

bool IsHeaderValue(std::string_view value) {
    // As a signed `char`, the bytes of non-ASCII UTF-8 would be negative and be taken for control
    // characters.
    return std::ranges::none_of(value, [](unsigned char character) { return character < ' ' || character == 0x7F; });
}

std::string Escape(std::string_view text) {
    return QByteArray(text.data(), std::ssize(text)).toPercentEncoding().toStdString();
}

}  // namespace homeroom::http
