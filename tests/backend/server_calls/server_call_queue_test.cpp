/*
 * Drives the server call queue against a fake web, with the tests deciding when time passes and
 * what is answered. The handlers of a call append what they hear to one shared list, so a test can
 * compare the whole order of events at its end. The last two tests use an executor that fails on
 * purpose, and join progressions to check how their values combine.
 */
#include "backend/server_calls/server_call_queue.h"

#include "backend/backend_test.h"
#include "backend/server_calls/web_request.h"

namespace homeroom {
namespace {

using testing::ElementsAre;

class ServerCalls : public BackendTest {
protected:
    void SetUp() override { StartProject("{}"); }

    void Call(int maxRetries) {
        // An attempt is given up after 2 seconds, and the next goes out 1 second after a failure;
        // the waits in the tests are chosen around these two spans.
        const WebRequestRules rules{maxRetries, TimeSpan::FromSeconds(2), TimeSpan::FromSeconds(1)};
        Resolve<IServerCallQueue>()
            .Request(_executor, WebRequestData({.Url = "https://a"}, rules))
            .OnSent([this] { _heard.push_back("sent"); })
            .OnTimeout([this] { _heard.push_back("time-out"); })
            .OnSuccess([this, held = _held](const http::Response& response) { _heard.push_back(response.Body); })
            .OnError([this](const Error& error) {
                _heard.push_back(ErrorAs<TimeoutException>(error) ? "gave up" : "error");
            });
    }

    WebRequestCallExecutor _executor{{_web}};
    std::vector<std::string> _heard;
    // A copy goes into the success handler, so a use count back at 1 shows that the queue has let
    // go of the handlers.
    std::shared_ptr<int> _held = std::make_shared<int>();
};

TEST_F(ServerCalls, WaitsForTheNetworkRetriesUnseenAndReleasesTheCall) {
    ExpectError("[ServerCall]");
    SetOnline(false);
    RunFrames();
    Call(2);
    Wait(5);
    EXPECT_EQ(_web.SentCount, 0);

    SetOnline(true);
    // The attempt sent on going online times out after 2 s and is repeated after 3 s, so 2.5 s
    // falls in the gap with no request open.
    Wait(2.5);
    EXPECT_EQ(_web.OpenCount(), 0) << "an attempt that timed out is abandoned";
    Wait(1);
    _web.Answer("", 500);
    Wait(1.1);
    _web.Answer("", 200, "done");
    Wait(5);
    EXPECT_THAT(_heard, ElementsAre("sent", "time-out", "sent", "sent", "done"));
    EXPECT_EQ(_held.use_count(), 1);
}

TEST_F(ServerCalls, EndsInOneErrorWhenTheRetriesAreUsedUp) {
    ExpectError("[ServerCall]");
    Call(1);
    _web.Answer("", 404);
    Wait(1.1);
    _web.Answer("", 0);
    Call(0);
    Wait(10);
    EXPECT_THAT(_heard, ElementsAre("sent", "sent", "error", "sent", "time-out", "gave up"));
}

TEST_F(ServerCalls, AnExecutorThatThrowsOrHasNoResultFailsTheCall) {
    struct Executor final : ICallExecutor<WebRequestData, std::optional<int>> {
        rx::Disposable ExecuteServerCall(const WebRequestData& request,
                                         const Progression<std::optional<int>>& process) override {
            if (request.Request().Url.empty()) throw Exception("broken");
            process.OnSuccess(std::nullopt);
            return {};
        }
    } executor;
    ExpectError("[ServerCall]");
    for (const char* url : {"", "https://a"}) {
        Resolve<IServerCallQueue>()
            .Request(executor, WebRequestData({.Url = url}, {.MaxRetries = 0}))
            .OnError([this](const Error& error) { _heard.push_back(MessageOf(error)); });
    }
    // No frame runs before this check: both failures reach handlers that were attached after
    // Request had returned.
    EXPECT_THAT(_heard, ElementsAre("broken", testing::StartsWith("Received null result")));
}

TEST_F(ServerCalls, ChainedOperationsShareTheProgress) {
    const Progression<int> first;
    const Progression<int> second;
    const auto rescued =
        ToProgressWithFallback(Promise<int>::Reject(MakeError()), [=] { return first; }, _subscriptions);
    const auto failing = [=, this](int) {
        return ToProgress(Promise<int>::Reject(MakeError())).ToFallback([=] { return second; }, _subscriptions);
    };
    std::vector<float> progress;
    int result = 0;
    const auto chained = rescued.ContinueWith(failing, _subscriptions);
    chained.Progress().Subscribe([&](float value) { progress.push_back(value); }).AddTo(_subscriptions);
    chained.Success().Subscribe([&](int value) { result = value; }).AddTo(_subscriptions);

    first.OnProgress(0.5F);
    first.OnSuccess(1);
    second.OnProgress(0.5F);
    second.OnSuccess(2);
    // Each part of the chain fills half the range, so 0.5 of the first gives 0.25. In the second
    // part the rejected promise uses up its own first half, so its fallback starts at 0.5 + 0.5 *
    // 0.5 = 0.75, and 0.5 of that fallback gives 0.5 + 0.5 * 0.75 = 0.875.
    EXPECT_THAT(progress, ElementsAre(0, 0.25F, 0.5F, 0.75F, 0.875F, 1));
    EXPECT_EQ(result, 2);
}

}  // namespace
}  // namespace homeroom
