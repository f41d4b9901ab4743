/*
 * Pins down the order, timing and lifetime rules of the reactive streams. Most tests push values
 * through a shared subject and compare what arrives as a short text, so that a lost, doubled or
 * reordered event changes the text. Subscriptions are tied to one scope, and timed operators
 * advance only when the test lets the loop run.
 */
#include "platform/rx/collection.h"
#include "platform/rx/property.h"
#include "support/loop_test.h"

namespace homeroom::rx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Streams : public LoopTest {
protected:
    // The handlers hold references into the recordings, so the subscriptions are ended before any
    // member is destroyed.
    ~Streams() override { _scope.Dispose(); }

    /// Collects a stream's events as text: values, "!" for an error and "|" for completion.
    const std::string& Record(const Observable<int>& stream) {
        // A deque keeps references to its elements valid when it grows at the end. A vector would
        // move the strings and leave earlier handlers writing to dead ones.
        auto& seen = _recordings.emplace_back();
        stream
            .Subscribe([&seen](int value) { seen += std::to_string(value); }, [&seen](const Error&) { seen += '!'; },
                       [&seen] { seen += '|'; })
            .AddTo(_scope);
        return seen;
    }

    std::deque<std::string> _recordings;
    CompositeDisposable _scope;
    Subject<int> _source;
};

TEST_F(Streams, OperatorsTransformTheSequence) {
    const auto odd = [](int n) { return n % 2 == 1; };
    // What a selector throws becomes an error event of the stream. A throwing subscriber is
    // different: its exception goes back to whoever emits.
    const auto failAtTwo = _source.Select([](int n) { return n == 2 ? throw Exception() : n; });
    // The input is 1, 1, 2, 3, 1 and then completion. In the SelectMany case an inner stream
    // misses the value that created it: the first 1 yields the second 1, and the second 1 yields
    // the 2. In the SelectSwitch case the outer stream hears each value first and replaces the
    // inner one before that can emit, so output starts at 3, from the inner stream made for 2.
    const std::pair<Observable<int>, std::string> cases[] = {
        {_source.Where(odd).Select([](int n) { return n * 2; }), "2262|"},
        {_source.Skip(2).Take(2), "23|"},
        {_source.TakeWhile(odd), "11|"},
        {_source.SkipWhile(odd), "231|"},
        {_source.First([](int n) { return n > 1; }), "2|"},
        {_source.First([](int n) { return n > 5; }), "!"},
        {_source.Last(), "1|"},
        {_source.Scan(0, std::plus()), "12478|"},
        {_source.StartWith(9).DistinctUntilChanged(), "91231|"},
        {_source.Distinct(), "123|"},
        {_source.Pairwise().Select([](auto pair) { return pair.Previous + pair.Current; }), "2354|"},
        {Merge(Return(7), _source.Take(1)), "71|"},
        {_source.TakeUntil(_source.Skip(2)), "11|"},
        {_source.Take(2).SelectMany([this] { return _source.Take(1); }), "12|"},
        {_source.Take(3).SelectSwitch([this](int n) { return _source.Select([n] { return n; }); }), "22|"},
        {failAtTwo, "11!"},
        {failAtTwo.Catch([](const Error&) { return Return(0); }), "110|"},
    };
    std::vector<const std::string*> seen;
    for (const auto& [stream, expected] : cases) {
        // All cases subscribe before the first value, so they share a single run of the source.
        seen.push_back(&Record(stream));
    }
    for (const int value : {1, 1, 2, 3, 1}) {
        _source.OnNext(value);
    }
    _source.OnCompleted();
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(*seen[i], cases[i].second) << "case " << i;
    }
}

TEST_F(Streams, DeliveryToleratesSubscribingDisposingAndEmitting) {
    std::string order;
    Disposable first;
    Disposable third;
    // The captured string is long enough to need heap memory. Reading it after the handler has
    // disposed itself shows that the handler's captures outlive the call that is running.
    first = _source.Subscribe([&, name = std::string(40, 'a')] {
        first.Dispose();
        third.Dispose();
        _source.Subscribe([&](int n) { order += "late" + std::to_string(n); }).AddTo(_scope);
        _source.OnNext(2);
        order += name.front();
    });
    _source.Subscribe([&](int n) { order += "b" + std::to_string(n); }).AddTo(_scope);
    third = _source.Subscribe([&] { order += "c"; });

    _source.OnNext(1);
    // The nested 2 reaches b and the late subscriber in full before a resumes. Delivery of 1 then
    // goes on to b, but skips the disposed c and the late one, which joined after 1 was sent.
    EXPECT_EQ(order, "b2late2ab1");
}

TEST_F(Streams, ASourceMayDieDuringItsOwnDeliveryAndLeavesNothingBehind) {
    auto source = std::make_unique<Subject<int>>();
    const auto witness = std::make_shared<int>();
    source->Skip(0).Subscribe([&source, witness] { source.reset(); }).Detach();
    const auto& seen = Record(*source);

    source->OnNext(1);
    // The second subscriber still gets the value although the source is already gone, and no
    // completion follows from the destruction.
    EXPECT_EQ(seen, "1");
    EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(Streams, TakeEndsBeforeAReentrantValue) {
    int calls = 0;
    _source.Take(1).Subscribe([&] { _source.OnNext(++calls); }).AddTo(_scope);
    _source.OnNext(0);
    // Take must count itself finished before it passes the value on; otherwise the nested value
    // would call the handler again.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(_source.HasObservers());
}

TEST_F(Streams, ASubscribersExceptionReachesTheEmitterAndAnUnhandledErrorTheLog) {
    _source.Select([](int n) { return n; }).Subscribe([] { throw Exception("mine"); }).AddTo(_scope);
    EXPECT_THROW(_source.OnNext(1), Exception);
    // The subscriber gave no error handler, so this error ends in the log.
    _source.OnError(MakeError("lost"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lost")));
}

TEST_F(Streams, PropertiesReplayAndDropEqualValues) {
    const Property<int> property(1);
    const auto derived = _source.ToReadOnlyProperty(_scope);
    const auto& all = Record(property);
    const auto& changes = Record(property.Changes());
    const auto& sums = Record(CombineLatest(property, derived).Select([](int a, int b) { return a + b; }));
    EXPECT_FALSE(derived.HasValue());

    property.SetValue(1);
    property.SetValue(2);
    _source.OnNext(0);
    _source.OnNext(0);
    property.SetValueAndForceNotify(2);
    // The first 1 is the replayed value. Setting an equal value is dropped, while the forced one
    // gets through.
    EXPECT_EQ(all, "122");
    EXPECT_EQ(changes, "22");
    // Nothing is combined until the derived property has its first value: 2 + 0. Its second 0 is
    // dropped, and the forced 2 gives the other sum.
    EXPECT_EQ(sums, "22");
    // Combining nothing neither emits nor completes.
    EXPECT_EQ(Record(CombineLatest(std::vector<Property<int>>()).Select([] { return 0; })), "");
}

TEST_F(Streams, AReplaySubjectTellsLateSubscribersHowItEnded) {
    const ReplaySubject<int> subject(2);
    for (const int value : {1, 2, 3}) {
        subject.OnNext(value);
    }
    subject.OnCompleted();
    EXPECT_EQ(Record(subject), "23|");
}

TEST_F(Streams, TimedOperatorsFollowTheLoop) {
    const auto second = TimeSpan::FromSeconds(1);
    const auto& delayed = Record(_source.Delay(second));
    const auto& nextFrame = Record(_source.DelayFrame(1));
    const auto& leading = Record(_source.ThrottleFirst(second));
    const auto& trailing = Record(_source.Throttle(second));
    const auto& limited = Record(_source.Timeout(second));

    _source.OnNext(1);
    EXPECT_EQ(nextFrame, "");
    Wait(0.6);
    _source.OnNext(2);
    Wait(0.6);
    // At 1.2 seconds the delayed 1 has arrived but the 2, sent at 0.6, is due at 1.6. That 2 fell
    // inside the first throttle's window and restarted the second one's wait for silence.
    EXPECT_THAT((std::vector{delayed, nextFrame, leading, trailing, limited}), ElementsAre("1", "12", "1", "", "12"));
    Wait(0.6);
    _source.OnNext(3);
    // The timeout struck at 1.6, a second after the 2, so the 3 no longer reaches that stream.
    EXPECT_THAT((std::vector{delayed, leading, trailing, limited}), ElementsAre("12", "13", "2", "12!"));
}

TEST_F(Streams, CollectionsReportTheElementAndThenTheCount) {
    const Dictionary<std::string, int> map;
    const auto value = [](const auto& entry) { return entry.Value; };
    const auto& events = Record(Merge(map.ObserveAdd().Select(value), map.ObserveRemove().Select(value),
                                      map.ObserveReplace().Select(value), map.ObserveCountChanged(true)));
    map.Add("a", 7);
    map.Set("b", 8);
    map.Set("a", 9);
    map.Remove("b");
    EXPECT_EQ(map.At("a"), 9);
    EXPECT_THROW(map.Add("a", 0), ArgumentException);
    map.Clear();
    // Reads as 0 at the start, 7 and count 1, 8 and count 2, 9 replaced with no count, 8 removed
    // and count 1, then 0. Clearing reports just the count, and the refused Add reports nothing.
    EXPECT_EQ(events, "071829810");
}

TEST_F(Streams, ACompositeEndsEverythingInOrderWhateverItsItemsDo) {
    std::string order;
    _scope.Add(Disposable::Create([&] {
        order += 'a';
        _scope.Dispose();
        _scope.Add(Disposable::Create([&] { order += 'x'; }));
        throw Exception("broken");
    }));
    _scope.Add(Disposable::Create([&] { order += 'b'; }));
    _scope.Dispose();
    // The nested Dispose does not run b early, and an item added to a scope that is already ending
    // is disposed at once, which puts x before b.
    EXPECT_EQ(order, "axb");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace homeroom::rx
