#pragma once

#include "platform/http/message.h"
#include "platform/rx/observable.h"

namespace homeroom {

namespace http {
class IClient;
}

/// The event hub's requests, which do not go through the queue of server calls.
namespace ObservableWeb {

constexpr TimeSpan DefaultOperationTimeout = TimeSpan::FromSeconds(60);

/// Gives the answer's body once, or fails with a `WebRequestException` or a `TimeoutException`.
rx::Observable<std::string> Send(http::IClient& client, http::Request request);

}  // namespace ObservableWeb
}  // namespace homeroom
