#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"

namespace homeroom::http {

enum class Method { Get = 0, Head = 1, Post = 2, Put = 3, Delete = 4 };

using Headers = OrderedMap<std::string, std::string>;

struct Request {
    http::Method Method = Method::Get;
    std::string Url;
    http::Headers Headers;
    std::string Body;
};

struct Response {
    /// 0 if no whole answer arrived.
    int Status = 0;
    http::Headers Headers;
    std::string Body;
    /// What went wrong, if anything did. It never has the address in it, since that may hold a key.
    std::string ErrorText;

    bool IsNetworkError() const { return Status == 0; }
    bool IsError() const { return IsNetworkError() || Status >= 400; }
    /// The case of the name does not matter.
    std::optional<std::string> Header(std::string_view name) const;
};

/// Whether it is an http or https address with a host.
bool IsWebUrl(std::string_view url);
/// Whether it is free of control characters, which would let it end its header and begin another.
bool IsHeaderValue(std::string_view value);
/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);

}  // namespace homeroom::http
