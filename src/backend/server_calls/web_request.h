/*
 * Describes a web request in the form that the call queue runs. The request object answers the
 * queue's questions about retries and pauses from its rules, while the executor sends it once for
 * each attempt. A response that counts as an error becomes an exception that carries the whole
 * response.
 */
#pragma once

#include "backend/server_calls/server_call_queue.h"
#include "platform/http/message.h"

namespace homeroom {

namespace http {
class IClient;
}

/// No answer arrived, or one with an error status.
struct WebRequestException : Exception {
    // The response is copied, not moved, because `message` refers to its text, which a move could
    // empty before the base class reads it.
    explicit WebRequestException(http::Response response) : WebRequestException(response.ErrorText, response) {}
    WebRequestException(const std::string& message, http::Response response)
        : Exception(message), Response(std::move(response)) {}

    http::Response Response;
};

struct WebRequestRules {
    static constexpr int NoRetryLimit = -1;

    // By default errors and time-outs are retried without end, so a caller that has to hear of a
    // failure must set a limit.
    int MaxRetries = NoRetryLimit;
    // `WebRequestCallExecutor` reports progress only with the response, so this limits the whole
    // wait for it.
    TimeSpan Timeout = TimeSpan::FromSeconds(60);
    TimeSpan TimeUntilRetry = TimeSpan::FromSeconds(30);
};

/// A plain web request for the queue. Time-outs and errors count against the same limit.
class WebRequestData final : public IServerCallRequest {
public:
    explicit WebRequestData(http::Request request, WebRequestRules rules = {})
        : _request(std::move(request)), _rules(rules) {}

    const http::Request& Request() const { return _request; }

    TimeSpan Timeout() const override { return _rules.Timeout; }
    bool ShouldRetryOnTimeout(int retriesSoFar) override;
    bool ShouldRetryOnError(const Error&, int retriesSoFar) override { return ShouldRetryOnTimeout(retriesSoFar); }
    TimeSpan TimeUntilRetry() const override { return _rules.TimeUntilRetry; }
    std::string ToString() const override { return "WebRequestData"; }

private:
    http::Request _request;
    WebRequestRules _rules;
};

struct WebRequestCallExecutorDeps {
    http::IClient& _client;
};

// Keeps the default `CanBeExecuted`, so its calls wait only for the connection.
class WebRequestCallExecutor final : public ICallExecutor<WebRequestData, http::Response>,
                                     private WebRequestCallExecutorDeps {
public:
    using Deps = WebRequestCallExecutorDeps;
    explicit WebRequestCallExecutor(Deps deps) : Deps(deps) {}

    rx::Disposable ExecuteServerCall(const WebRequestData& request,
                                     const Progression<http::Response>& process) override;
};

}  // namespace homeroom
