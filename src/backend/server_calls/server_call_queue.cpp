/*
 * Takes each queued call from its first wait to its one outcome. A call waits at the gate until
 * the device is online and its executor is ready, makes an attempt, and then either finishes or
 * pauses and goes back to the gate. Wait, attempt and pause share one slot, so beginning one ends
 * the one before. The callbacks are shared with the caller's handle, and disposing of their
 * lifetime ends the call, whether it is over or the queue's scope is.
 */
#include "backend/server_calls/server_call_queue.h"

#include "app/network/network_connection_service.h"
#include "backend/backend_loggers.h"
#include "platform/base/error_log.h"
#include "platform/loop/deferred.h"
#include "platform/text/strings.h"

namespace homeroom {
namespace {

// Looked for anywhere in an error's description. A match only lowers the log level to a warning;
// whether the call is retried does not depend on it.
constexpr std::string_view NoInternetErrorText = "ServiceUnavailable";

/// One call, attempt after attempt. An attempt that is over has no subscriptions left, so its late reports go unheard.
class ServerCallExecution {
public:
    ServerCallExecution(IServerCallQueue::Job job, rx::ReadOnlyProperty<bool> isConnected, ServerCallLogger& logger)
        : _job(std::move(job)), _isConnected(std::move(isConnected)), _logger(logger) {
        // Ending the call's lifetime thus also ends whichever stage is running, so a pause cannot
        // start another attempt afterwards.
        _stage.AddTo(_callbacks.Lifetime);
    }

    ServerCallCallbacks& Callbacks() { return _callbacks; }

    // Both values go back to their start before each attempt, so a retry counts as not sent until
    // it has really started. The time-out filter in `Execute` relies on that.
    void WaitAtGate() {
        _callbacks.IsSent.SetValue(false);
        _callbacks.Progress.SetValue(0);
        auto wait = BeginStage();
        // If both are true already, `Execute` runs inside `Subscribe`, and its new stage has ended
        // `wait` before `AddTo` is reached. `Take(1)` keeps a connection that drops and returns
        // during the attempt from starting a second one.
        rx::CombineLatest(_isConnected, _job.CanBeExecuted)
            .Where(std::logical_and())
            .Take(1)
            .Subscribe([this] { Execute(); })
            .AddTo(wait);
    }

private:
    /// Ends the stage before. Each has a lifetime of its own, since it may be over before it is fully set up.
    rx::CompositeDisposable BeginStage() {
        rx::CompositeDisposable stage;
        _stage.Set(stage);
        return stage;
    }

    void Execute() {
        auto attempt = BeginStage();
        const OperationProgress<std::any> operation = _job.Execute(attempt);
        operation.Start().Subscribe([this] { _callbacks.IsSent.SetValue(true); }).AddTo(attempt);
        _callbacks.Progress.Follow(operation.Progress()).AddTo(attempt);
        // Each progress report restarts the clock: with a limit of 60 seconds, an attempt that
        // reports every 50 seconds does not time out.
        operation.Progress()
            .Throttle(_job.Request->Timeout())
            .Take(1)
            .Where([this] { return _callbacks.IsSent.Value(); })
            .Subscribe([this] { OnTimeout(); })
            .AddTo(attempt);
        operation.Success().Subscribe([this](const std::any& result) { OnResult(result); }).AddTo(attempt);
        // A result that is already there is handled inside the `Subscribe` above, and may have
        // finished the call or begun a pause. Listening for errors after that could fail a call
        // that is over.
        if (attempt.IsDisposed()) return;
        operation.Error().Subscribe([this](const Error& error) { Fail(error, "Server Execution"); }).AddTo(attempt);
    }

    void OnResult(const std::any& result) {
        // A missing result goes the way of any other error, so the request may have it retried.
        if (!result.has_value() && !_job.Request->NullIsValidResult()) {
            return Fail(MakeError<ServerCallWithoutResultException>(_job.ResultType), "Result Extraction");
        }
        Finish([&] { _callbacks.Result.SetValue(result); });
    }

    void OnTimeout() {
        error_log::Guarded([this] { _callbacks.Timeouts.OnNext(); });
        if (_job.Request->ShouldRetryOnTimeout(_retriesSoFar)) return Retry();
        OnError(MakeError<TimeoutException>(
            text::Format("Server Call timed out {0} times, but will not be retried anymore.\n{1}", _retriesSoFar + 1,
                         *_job.Request)));
    }

    void Fail(const Error& error, std::string_view step) {
        OnError(error);
        Log(error, text::Format("{0} occured during {1}", error, step));
    }

    void OnError(const Error& error) {
        Log(error, text::Format("Server Call failed with exception {0}", MessageOf(error)));
        if (_job.Request->ShouldRetryOnError(error, _retriesSoFar)) return Retry();
        Finish([&] { _callbacks.FinalError.SetValue(error); });
    }

    // The next attempt passes the gate again, so a connection lost during the pause holds it back.
    void Retry() {
        ++_retriesSoFar;
        auto pause = BeginStage();
        rx::Timer(_job.Request->TimeUntilRetry()).Subscribe([this] { WaitAtGate(); }).AddTo(pause);
    }

    // The attempt ends first, so nothing it reports can interfere while the handlers run. The
    // lifetime goes last, because it holds the handlers' subscriptions: disposed of earlier, it
    // would leave nobody to hear the outcome.
    void Finish(const std::function<void()>& announce) {
        _stage.Clear();
        error_log::Guarded(announce);
        _callbacks.Lifetime.Dispose();
    }

    void Log(const Error& error, std::string_view message) {
        const bool isOffline = text::Contains(Describe(error), NoInternetErrorText);
        _logger.Log(isOffline ? LogLevel::Warning : LogLevel::Error, text::Format("{0}\n{1}", message, *_job.Request),
                    nullptr);
    }

    IServerCallQueue::Job _job;
    rx::ReadOnlyProperty<bool> _isConnected;
    ServerCallLogger& _logger;
    ServerCallCallbacks _callbacks;
    /// The wait at the gate, the attempt, or the pause before the next.
    rx::SerialDisposable _stage;
    // Retries after time-outs and after errors are counted together.
    int _retriesSoFar = 0;
};

}  // namespace

ServerCallWithoutResultException::ServerCallWithoutResultException(std::string_view resultType)
    : Exception(text::Format("Received null result, although Server Call result of type {0} expected.", resultType)) {}

ServerCallCallbacks ServerCallQueue::Enqueue(Job job) {
    const auto execution = MakeDeferred<ServerCallExecution>(std::move(job), _connection.IsConnected(), _logger);
    ServerCallCallbacks callbacks = execution->Callbacks();
    // The lifetime keeps the execution alive, so it needs no other owner, and the caller may drop
    // the handle without stopping the call.
    callbacks.Lifetime.Add(rx::KeepAlive(execution));
    _calls.Add(callbacks.Lifetime);
    // Once the queue's scope has ended, adding to `_calls` disposes of the lifetime at once, and
    // the call is not started.
    if (!callbacks.Lifetime.IsDisposed()) execution->WaitAtGate();
    return callbacks;
}

}  // namespace homeroom
