/*
 * Steps a loop by hand and checks the order, rate and lifetime of what it runs. Callbacks go in
 * through phases, timers and posts, then Step or Wait drives them. What they throw is collected
 * for TakeErrors, and the frame carries on.
 */
#include "support/loop_test.h"

#include "platform/base/guid.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Frames = LoopTest;

TEST_F(Frames, RunTheirPhasesInOrderAndSurviveAFailure) {
    std::string order;
    // Subscribes from the last phase to the first, so the order recorded is the loop's own.
    for (int phase = static_cast<int>(Phase::Destruction); phase >= 0; --phase) {
        _loop.On(Phase(phase)).Subscribe([&order, phase] { order += std::to_string(phase); }).Detach();
    }
    _loop.On(Phase::Update).Subscribe([] { throw Exception("update"); }).Detach();
    _loop.After({}, [] { throw Exception("timer"); }).Detach();
    _loop.After({}, [&] { order += 't'; }).Detach();
    _loop.Post([&] { order += 'p'; });

    // Two fixed steps' worth of time runs phase 1 twice. Posted work and then timers come between
    // phases 0 and 1.
    _loop.Step(Loop::FixedStep * 2);
    EXPECT_EQ(order, "0pt1123456");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("timer"), HasSubstr("update")));
}

TEST_F(Frames, IntervalsKeepTheirRateAndFollowTheirClock) {
    int unscaled = 0;
    int scaled = 0;
    rx::Interval(TimeSpan::FromSeconds(0.1)).Subscribe([&] { ++unscaled; }).Detach();
    rx::Interval(TimeSpan::FromSeconds(0.1), Clock::Scaled).Subscribe([&] { ++scaled; }).Detach();

    Wait(10);
    _loop.SetTimeScale(0);
    Wait(1);
    _loop.Step(TimeSpan::FromSeconds(5));
    _loop.Pause();
    Wait(1);
    // 100 ticks in the first 10 s, 10 in the second at scale 0, one for the single 5 s step and
    // none while paused.
    EXPECT_EQ(unscaled, 111);
    EXPECT_EQ(scaled, 100);
}

TEST_F(Frames, ATimerMayRestartItselfAndThenWaitsForTheNextFrame) {
    const rx::SerialDisposable timer;
    int fired = 0;
    std::function<void()> arm = [&] {
        timer.Set(_loop.Every({}, {}, [&, count = std::make_shared<int>(1)] {
            // Replaces the timer whose callback is still running. Reading count afterwards
            // requires the captures to outlive that replacement.
            arm();
            fired += *count;
        }));
    };
    arm();
    _loop.Step();
    _loop.Step();
    EXPECT_EQ(fired, 2);
}

TEST(Seeds, FixTheNumbersWhileIdsAlsoDependOnTheStartTime) {
    const auto draw = [](int day) {
        Loop loop({.Seed = 5, .UtcStart = DateTime(2026, 1, day)});
        return std::pair(loop.SharedRandom().Next(), Guid::NewGuid());
    };
    EXPECT_EQ(draw(1), draw(1));
    EXPECT_EQ(draw(1).first, draw(2).first);
    EXPECT_NE(draw(1).second, draw(2).second);
    EXPECT_EQ(Guid::Parse(draw(1).second.ToString()), draw(1).second);
}

}  // namespace
}  // namespace homeroom
