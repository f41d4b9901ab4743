/*
 * Drives tweens frame by frame and compares the values they write and the events they report. The
 * fixture's value is both the source of a tween's start and the target of its setter, so one tween
 * can pick up where another left off. Most tests use a linear ease and quarter-second frames,
 * which makes the expected values easy to work out by hand.
 */
#include "platform/tween/path.h"
#include "platform/tween/targets.h"
#include "support/loop_test.h"

namespace homeroom::tween {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

/// Shaped like a widget, and not copyable.
struct Badge {
    Badge() = default;
    // Forces the tween helpers to work on the badge itself. It has to outlive the tweens that move
    // it.
    Badge(const Badge&) = delete;

    Vector2 Scale() const { return CurrentScale; }
    void SetScale(Vector2 scale) { CurrentScale = scale; }
    Vector2 Offset() const { return CurrentPosition; }
    void SetOffset(Vector2 position) { CurrentPosition = position; }

    Vector2 CurrentScale{1};
    Vector2 CurrentPosition{0};
};

class TweenTest : public LoopTest {
protected:
    void Frame(double seconds) { _loop.Step(TimeSpan::FromSeconds(seconds)); }

    Tween ValueTo(float end, float seconds) {
        // The start is not passed in: the tween reads it through the first function when it begins
        // to run.
        return To([this] { return _value; }, [this](float value) { _value = value; }, end, seconds)
            .SetEase(Ease::Linear);
    }

    /// The value after each of so many quarter seconds.
    std::vector<float> Trace(int frames) {
        std::vector<float> values;
        while (frames-- > 0) {
            Frame(0.25);
            values.push_back(_value);
        }
        return values;
    }

    Tween::Callback Note(std::string event) {
        return [this, event] { _events.push_back(event); };
    }

    float _value = 0;
    std::vector<std::string> _events;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsItself) {
    const Tween tween = ValueTo(10, 0.5F).SetDelay(0.5F).OnStart(Note("start")).OnComplete(Note("complete"));
    const auto disposable = tween.OnKill(Note("kill")).ToDisposable();
    _value = 2;
    // The value was set to 2 after the tween was made, and half way from there to 10 is 6. Had the
    // start been read at creation, it would be 5.
    EXPECT_THAT(Trace(5), ElementsAre(2, 2, 6, 10, 10));
    EXPECT_THAT(_events, ElementsAre("start", "complete", "kill"));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(disposable.IsDisposed());
}

TEST_F(TweenTest, CompletesInTheFrameThatReachesItsDuration) {
    // As a float, 0.3 is slightly more than the double the loop waits for. The tween must still
    // finish in that frame and not need another.
    const Tween tween = ValueTo(1, 0.3F);
    Wait(0.3);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsAndYoyos) {
    ValueTo(4, 0.5F).SetLoops(3, LoopType::Yoyo);
    EXPECT_THAT(Trace(7), ElementsAre(2, 4, 2, 0, 2, 4, 4));

    const Tween endless = ValueTo(0, 0.5F).SetLoops(Forever, LoopType::Yoyo);
    EXPECT_THAT(Trace(5), ElementsAre(2, 0, 2, 4, 2));
    endless.Kill(true);
    // Completing an endless yoyo lands on 4, where it began, although the pass under way was
    // heading for 0.
    EXPECT_EQ(_value, 4);
}

TEST_F(TweenTest, FollowsItsOwnClock) {
    float unscaled = 0;
    float fixed = 0;
    ValueTo(1, 1);
    FromTo(0.0F, 1, 1, [&](float value) { unscaled = value; }).SetEase(Ease::Linear).SetTiming(Timing::Unscaled);
    FromTo(0.0F, 1, 1, [&](float value) { fixed = value; }).SetEase(Ease::Linear).SetTiming(Timing::FixedStep);
    Frame(0.05);
    _loop.SetTimeScale(0);
    Frame(0.25);
    EXPECT_FLOAT_EQ(_value, 0.05F);
    EXPECT_FLOAT_EQ(unscaled, 0.3F);
    // This clock moves in whole steps, so of the 0.05 seconds just 0.04 are used. With the time
    // scale at 0, the second frame adds to the unscaled clock alone.
    EXPECT_FLOAT_EQ(fixed, 0.04F);
}

TEST_F(TweenTest, DisposingStopsItOrCompletesIt) {
    rx::CompositeDisposable scope;
    ValueTo(4, 1).OnComplete(Note("stopped")).AddTo(scope);
    Frame(0.25);
    // Clearing ends the tween but leaves the scope usable. The value stays at 4 * 0.25 = 1 and no
    // completion is reported.
    scope.Clear();
    EXPECT_THAT(Trace(1), ElementsAre(1));

    Sequence().Append(ValueTo(5, 1)).AppendCallback(Note("inner")).OnComplete(Note("end")).AddTo(scope, true);
    scope.Clear();
    EXPECT_EQ(_value, 5);
    Tween().OnKill(Note("absent"));
    // Completing on disposal sets the final value and reports the end, but skips callbacks inside
    // the sequence. An empty tween runs its kill callback at once.
    EXPECT_THAT(_events, ElementsAre("end", "absent"));
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderEvenWithinOneFrame) {
    const Tween sequence = Sequence()
                               .AppendCallback(Note("first"))
                               .Append(ValueTo(1, 0.1F).OnComplete(Note("appended")))
                               .Join(Animate(0.15F, [](float) {}).OnComplete(Note("joined")))
                               .AppendInterval(0.05F)
                               .Append(ValueTo(3, 0.1F))
                               .InsertCallback(0.17F, Note("inserted"));
    // The joined step outlasts the one it runs beside, so the interval starts at 0.15 and the last
    // step runs from 0.2 to 0.3.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.3F);
    Frame(0.25);
    EXPECT_THAT(_events, ElementsAre("first", "appended", "joined", "inserted"));
    // Half of the last step is done. Its start of 1 must be read after the first step has written
    // its end, although both happen in this one frame.
    EXPECT_NEAR(_value, 2, 1e-4);
}

TEST_F(TweenTest, ALoopingSequenceStartsEveryRoundFromItsFirstValues) {
    const auto upThenFurther = [this] {
        // Put back so that each sequence begins at 0 whatever the last one left.
        _value = 0;
        return Sequence().AppendInterval(0.25F).Append(ValueTo(2, 0.5F)).Append(ValueTo(8, 0.5F));
    };
    upThenFurther().AppendCallback(Note("round")).SetLoops(2);
    // A round lasts 1.25 seconds. The fifth frame falls exactly on the turn and shows the start of
    // the second round, not the 8; the 8 appears when the last round ends.
    EXPECT_THAT(Trace(10), ElementsAre(0, 1, 2, 5, 0, 0, 1, 2, 5, 8));
    EXPECT_THAT(_events, ElementsAre("round", "round"));

    upThenFurther().SetLoops(3, LoopType::Yoyo);
    // The yoyo runs the steps backwards, and the interval at the start is waited out twice in a
    // row around the turn at 0.
    EXPECT_THAT(Trace(15),
                Pointwise(FloatNear(1e-5F), std::vector<float>{0, 1, 2, 5, 8, 5, 2, 1, 0, 0, 0, 1, 2, 5, 8}));
}

TEST_F(TweenTest, AKeptTweenCanBePausedAndRestarted) {
    const Tween tween = Sequence().Append(ValueTo(2, 0.5F)).KeepAlive().Pause();
    EXPECT_THAT(Trace(1), ElementsAre(0));
    tween.Restart();
    EXPECT_THAT(Trace(3), ElementsAre(1, 2, 2));
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    // Restarting rewinds the value at once, before the next frame.
    EXPECT_EQ(_value, 0);
    EXPECT_THAT(Trace(1), ElementsAre(1));
}

TEST_F(TweenTest, ItsOwnCallbacksMayKillOrRestartIt) {
    const Sequence killed;
    // The callback holds a copy of the handle, which refers to the same sequence. Killing it there
    // stops the step behind it, though that was due in the same frame.
    killed.AppendCallback([killed] { killed.Kill(); }).Append(ValueTo(9, 0.1F)).OnComplete(Note("never"));
    EXPECT_THAT(Trace(1), ElementsAre(0));

    int restarts = 1;
    const Tween restarted = ValueTo(2, 0.5F).OnKill(Note("kill"));
    restarted.OnComplete([&] {
        // True just the first time. The restart at the second frame sets the value back to 0 and
        // keeps the tween from being killed, so the kill is reported once, at the real end.
        if (restarts-- > 0) restarted.Restart();
    });
    EXPECT_THAT(Trace(4), ElementsAre(1, 0, 1, 2));
    EXPECT_THAT(_events, ElementsAre("kill"));
}

TEST_F(TweenTest, AFailingSetterIsLoggedOnceAndStopsNoOtherTween) {
    Animate(1, [](float) { throw Exception("gone"); });
    ValueTo(4, 1);
    // The failing tween was started first and still does not hold up this one. Two frames give one
    // log entry, so it was not run again.
    EXPECT_THAT(Trace(2), ElementsAre(1, 2));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gone")));
}

TEST_F(TweenTest, TweensOfSeparateAxesLeaveEachOtherAlone) {
    Badge badge;
    // Each scale tween may write its own axis alone. If the longer one also wrote the y it saw at
    // the start, it would undo the other.
    Sequence().Append(ScaleXTo(badge, 2, 0.2F)).Join(ScaleYTo(badge, 3, 0.1F)).Join(MoveTo(badge, {5, 6}, 0.1F));
    Wait(0.2);
    EXPECT_EQ(badge.Scale(), Vector2(2, 3));
    EXPECT_EQ(badge.Offset(), Vector2(5, 6));
}

TEST_F(TweenTest, PunchesAndShakesStayWithinTheirStrengthAndComeToRest) {
    Badge badge;
    badge.SetOffset({100, 0});
    PunchScale(badge, 0.1F, 0.5F, 4, 10);
    ShakePosition(badge, 50.0F, 0.8F, 25);
    float largestScale = 0;
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        _loop.Step();
        largestScale = std::max(largestScale, badge.Scale().x);
        farthest = std::max(farthest, glm::distance(badge.Offset(), Vector2(100, 0)));
    }
    EXPECT_NEAR(largestScale, 1.1F, 0.002F);
    // Between 30 and 50: the shake must be noticeable but not go beyond its strength.
    EXPECT_NEAR(farthest, 40, 10);
    // Compared exactly, since leftovers of a rounding error would add up over repeated punches.
    EXPECT_EQ(badge.Scale(), Vector2(1));
    EXPECT_EQ(badge.Offset(), Vector2(100, 0));
}

TEST_F(TweenTest, APathTakesItsTimeFromItsLengthAndLooksAhead) {
    PathPose pose;
    const auto follow = [&](const PathPose& next) { pose = next; };
    const Tween drive = PathAtSpeed({{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 1}, {3, 0, 1}}, 8, follow, 0.5F);
    // The path is 3 + 1 = 4 long, and at a speed of 8 that takes half a second. Repeated points
    // add no length.
    EXPECT_FLOAT_EQ(drive.SetEase(Ease::Linear).Duration(), 0.5F);
    Frame(0.25);
    EXPECT_EQ(pose.Position, Vector3(2, 0, 0));
    // From (2, 0, 0) the view goes ahead to (3, 0, 1), one unit along each axis, so the heading is
    // already diagonal before the corner.
    EXPECT_FLOAT_EQ(pose.Heading.z, pose.Heading.x);
    Frame(0.25);
    EXPECT_EQ(pose.Position, Vector3(3, 0, 1));
    // Nothing lies ahead at the end, and the repeated last point gives no direction, so the
    // heading is that of the last real stretch.
    EXPECT_EQ(pose.Heading, Vector3(0, 0, 1));

    // A path without length has no direction and no duration, yet it must still complete.
    PathAtSpeed({{7, 0, 0}, {7, 0, 0}}, 1, follow).OnComplete(Note("already there"));
    Frame(0.25);
    EXPECT_THAT(_events, ElementsAre("already there"));
}

TEST(Ease, NamesMatchTheirCurves) {
    // 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5F), 0.75F);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7F), 1);
    const Curve hop = Keyframes({{0, 0}, {0.5F, 1}, {1, 0}});
    EXPECT_THAT((std::vector{hop(0), hop(0.25F), hop(0.5F), hop(1)}), ElementsAre(0, 0.5F, 1, 0));
}

}  // namespace
}  // namespace homeroom::tween
