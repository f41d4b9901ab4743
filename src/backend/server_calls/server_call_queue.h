#pragma once

#include "backend/server_calls/operation_progress.h"
#include "backend/server_calls/server_call.h"

namespace homeroom {

class INetworkConnectionService;
class ServerCallLogger;

/// A request's own rules. `retriesSoFar` is 0 after the first attempt.
class IServerCallRequest {
public:
    virtual ~IServerCallRequest() = default;

    /// How long an attempt's progress may stand still.
    virtual TimeSpan Timeout() const = 0;
    virtual bool NullIsValidResult() const { return false; }
    virtual bool ShouldRetryOnTimeout(int retriesSoFar) = 0;
    virtual bool ShouldRetryOnError(const Error& error, int retriesSoFar) = 0;
    virtual TimeSpan TimeUntilRetry() const = 0;
    /// For the log.
    virtual std::string ToString() const = 0;
};

/// Knows how to perform one kind of call.
template <class TRequest, class TResult>
class ICallExecutor {
public:
    virtual ~ICallExecutor() = default;

    virtual rx::ReadOnlyProperty<bool> CanBeExecuted() const { return rx::ReadOnlyProperty<bool>(true); }
    /// Starts one attempt. What it returns is disposed once nobody waits for the outcome any more.
    virtual rx::Disposable ExecuteServerCall(const TRequest& request, const Progression<TResult>& process) = 0;
};

/// Lets another executor's calls go out whether or not it is ready.
template <class TRequest, class TResult>
class UnsafeCallExecutor final : public ICallExecutor<TRequest, TResult> {
public:
    explicit UnsafeCallExecutor(ICallExecutor<TRequest, TResult>& executor) : _executor(executor) {}

    rx::Disposable ExecuteServerCall(const TRequest& request, const Progression<TResult>& process) override {
        return _executor.ExecuteServerCall(request, process);
    }

private:
    ICallExecutor<TRequest, TResult>& _executor;
};

struct ServerCallWithoutResultException : Exception {
    explicit ServerCallWithoutResultException(std::string_view resultType);
};

/// Runs calls while the device is online and their executor is ready, times them out and retries them.
class IServerCallQueue {
public:
    virtual ~IServerCallQueue() = default;

    /// The call may be sent, or even over, before this returns. The executor has to live as long as the queue.
    template <class TRequest, class TResult>
    ServerCall<TResult> Request(ICallExecutor<TRequest, TResult>& executor, TRequest request) {
        const auto shared = std::make_shared<TRequest>(std::move(request));
        const auto execute = [&executor, shared](IDisposer& attempt) {
            const auto start = [&](const auto& process) {
                executor.ExecuteServerCall(*shared, process).AddTo(attempt);
            };
            return OperationProgress<TResult>::Create(start).Select(Erase<TResult>, attempt);
        };
        return ServerCall<TResult>(Enqueue({shared, executor.CanBeExecuted(), execute, TypeName<TResult>()}));
    }

    /// A request and its executor, without their types.
    struct Job {
        std::shared_ptr<IServerCallRequest> Request;
        rx::ReadOnlyProperty<bool> CanBeExecuted;
        std::function<OperationProgress<std::any>(IDisposer& attempt)> Execute;
        std::string ResultType;
    };

private:
    virtual ServerCallCallbacks Enqueue(Job job) = 0;

    /// An empty optional or pointer is a missing result.
    template <class TResult>
    static std::any Erase(const TResult& result) {
        if constexpr (requires { *result; }) {
            if (!result) return {};
        }
        return result;
    }
};

struct ServerCallQueueDeps {
    ServerCallLogger& _logger;
    INetworkConnectionService& _connection;
    IDisposer& _disposer;
};

/// Holds a call only until it is over. When the scope ends, the callers of those under way hear nothing more.
class ServerCallQueue final : public IServerCallQueue, private ServerCallQueueDeps {
public:
    using Deps = ServerCallQueueDeps;
    explicit ServerCallQueue(Deps deps) : Deps(deps) { _calls.AddTo(_disposer); }

private:
    ServerCallCallbacks Enqueue(Job job) override;

    rx::CompositeDisposable _calls;
};

}  // namespace homeroom
