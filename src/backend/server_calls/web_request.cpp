/*
 * Sends a web request through the HTTP client and reports its start, then its response as a
 * success or an error.
 */
#include "backend/server_calls/web_request.h"

#include "platform/http/client.h"

namespace homeroom {

bool WebRequestData::ShouldRetryOnTimeout(int retriesSoFar) {
    // With `MaxRetries` at 2, the counts 0 and 1 allow a retry and 2 does not: three attempts at
    // most.
    return _rules.MaxRetries == WebRequestRules::NoRetryLimit || retriesSoFar < _rules.MaxRetries;
}

rx::Disposable WebRequestCallExecutor::ExecuteServerCall(const WebRequestData& request,
                                                         const Progression<http::Response>& process) {
    process.OnStart();
    return _client.Send(request.Request()).Subscribe([process](const http::Response& response) {
        process.OnProgress(1);
        if (response.IsError()) return process.OnError(MakeError<WebRequestException>(response));
        process.OnSuccess(response);
    });
}

}  // namespace homeroom
