/*
 * Checks how promises deliver their outcome: alone, chained, tied to a lifetime, with a time limit
 * or read as a stream. Watch attaches a success and a failure callback and notes what arrives as
 * text, so the tests compare what was heard and in which order. Callbacks run inside the call that
 * settles the promise, or inside Then if it is settled already, so a test can check straight after
 * either.
 */
#include "core/promises/promise.h"

#include "core/lifetime/custom_lifecycle.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PromiseTest : public ScopeTest {
protected:
    template <class A, class E>
    void Watch(const Promise<A, E>& promise) {
        promise.Then([this](const A& value) { _heard.push_back(text::ToString(value)); },
                     [this](const E& reason) { _heard.push_back(text::Format("failed {0}", reason)); });
    }

    std::vector<std::string> _heard;
    Resolver<int> _resolver;
    Promise<int> _promise = _resolver.GetPromise();
};

TEST_F(PromiseTest, TheFirstOutcomeReachesEarlyAndLateCallbacksAndASecondIsRefused) {
    Watch(_promise);
    _resolver.Resolve(1);
    testing::internal::CaptureStderr();
    _resolver.Reject(MakeError("late"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Tried to reject an already resolved promise.\nExisting value: 1\nNew reason: late\n");
    Watch(_promise);
    EXPECT_THAT(_heard, ElementsAre("1", "1"));
}

TEST_F(PromiseTest, AnUnhandledRejectionThrowsAndSettlesNothing) {
    int value = 0;
    _promise.Then([&](int resolved) { value = resolved; });
    // Then was given no failure callback, so Reject throws to its caller. The promise stays
    // pending, and Resolve(2) still takes effect.
    EXPECT_THROW(_resolver.Reject(MakeError("no")), PromiseException);
    _resolver.Resolve(2);
    EXPECT_EQ(value, 2);

    const auto rejected = Promise<int, std::string>::Reject("why");
    EXPECT_THAT([&] { rejected.Then([] {}); }, testing::ThrowsMessage<PromiseException>(testing::StrEq("why")));
}

TEST_F(PromiseTest, ACallbackThatThrowsLeavesThePromisePending) {
    _promise.Then([](int value) {
        if (value < 0) throw ArgumentException();
    });
    Watch(_promise);
    // The watcher does not hear -1, because the throwing callback was attached first and runs
    // first.
    EXPECT_THROW(_resolver.Resolve(-1), ArgumentException);
    _resolver.Resolve(3);
    EXPECT_THAT(_heard, ElementsAre("3"));
}

TEST_F(PromiseTest, ACallbackMaySettleAttachToOrDropItsOwnPromise) {
    auto resolver = std::make_unique<Resolver<int>>();
    resolver->GetPromise().Then([&] {
        // Refused, because 4 is already being delivered. The watcher attached next hears 4, and so
        // does the outer one, although the resolver is gone by then.
        resolver->Resolve(5);
        Watch(resolver->GetPromise());
        resolver.reset();
    });
    Watch(resolver->GetPromise());
    resolver->Resolve(4);
    EXPECT_THAT(_heard, ElementsAre("4", "4"));
}

TEST_F(PromiseTest, ATiedPromiseFallsSilentWhenItsLifetimeEndsEvenMidDelivery) {
    CustomLifecycle lifecycle(_disposer);
    const auto tied = _promise.TiedTo(lifecycle);
    // Attached first, so it ends the lifetime before the watchers behind it are reached.
    tied.Then([&] { lifecycle.Reset(); });
    Watch(tied);
    Watch(_promise.TiedTo(lifecycle));
    _resolver.Resolve(1);
    Watch(tied);
    EXPECT_THAT(_heard, IsEmpty());
}

TEST_F(PromiseTest, ALifetimeDoesNotHoardSettledPromises) {
    const auto value = std::make_shared<int>();
    Promise<std::shared_ptr<int>>::Resolve(value).TiedTo(_disposer).Then([] {});
    // The disposer is still alive, so a count of 1 shows that it holds on to neither the settled
    // promise nor its value.
    EXPECT_EQ(value.use_count(), 1);
}

TEST_F(PromiseTest, ChainsWaitForInnerPromisesAndPassRejectionsThrough) {
    const Resolver<std::string> inner;
    const auto chain = _promise.ThenSelect([](int value) { return value * 2; }).ThenContinueWith([&](int value) {
        EXPECT_EQ(value, 4);
        return inner.GetPromise();
    });
    Watch(chain.ThenSelect([] { return 0; }));
    Watch(chain.Catch([](const Error& error) { return MessageOf(error); }));
    Watch(chain.ThenContinueWith([] { return Promise<int>::Resolve(0); }, [] { return Promise<int>::Resolve(9); }));
    _resolver.Resolve(2);
    EXPECT_THAT(_heard, IsEmpty());
    inner.Reject(MakeError("inner"));
    // One entry for each branch: ThenSelect passes the rejection on, Catch turns it into a value,
    // and the second callback of ThenContinueWith replaces it with 9.
    EXPECT_THAT(_heard, ElementsAre("failed Exception: inner", "inner", "9"));
}

TEST_F(PromiseTest, WhatAMappingThrowsRejectsOnlyWhereTheReasonIsAnError) {
    const auto failing = []() -> int { throw Exception("map"); };
    Watch(Promise<>::Resolve().ThenSelect([] {}).ThenSelect(failing));
    EXPECT_THAT(_heard, ElementsAre("failed Exception: map"));
    // A reason of type int cannot carry the exception, so it leaves through ThenSelect instead.
    EXPECT_THROW((Promise<int, int>::Resolve(1).ThenSelect(failing)), Exception);
}

TEST_F(PromiseTest, TimesOutUnlessSettledFirst) {
    Watch(_promise.Timeout(TimeSpan::FromSeconds(1)));
    Watch(_promise.Timeout(TimeSpan::FromSeconds(3)));
    Wait(2);
    _resolver.Resolve(1);
    // Goes past the 3 s limit, to show that the promise settled at 2 s is not rejected afterwards.
    Wait(2);
    EXPECT_THAT(_heard, ElementsAre("failed TimeoutException: The operation has timed out.", "1"));
}

TEST_F(PromiseTest, AsAStreamItAnswersOnlyThoseStillSubscribed) {
    _promise.ToObservable().Subscribe([] { ADD_FAILURE(); }).Dispose();
    // Concat subscribes to the second stream only once the first has completed. The promise is
    // settled by then and must still give 6.
    const auto& values = Record(_promise.ToObservable().Concat(_promise.ToObservable()));
    _resolver.Resolve(6);
    EXPECT_THAT(values, ElementsAre(6, 6));

    Record(Promise<int>::Reject(MakeError("no")).ToObservable());
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace homeroom
