/*
 * Checks that a counted job is done in slices, the first straight away and the others frame by
 * frame. The fixture notes each index as it is done, and the tests step the simulated loop to see
 * which slice falls into which frame. Resetting the lifecycle passed in ends what is left of the
 * job.
 */
#include "core/events/frame_spread.h"

#include "core/events/dispatcher.h"
#include "core/lifetime/custom_lifecycle.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using testing::ElementsAre;

class FrameSpreadTest : public ScopeTest {
protected:
    void Spread(int count, int perFrame) {
        SpreadOverFrames(
            Resolve<IDispatcher>(), count, perFrame, [this](int index) { _done.push_back(index); }, _lifecycle);
    }

    std::vector<int> _done;
    CustomLifecycle _lifecycle{_disposer};
};

TEST_F(FrameSpreadTest, DoesTheFirstStepsAtOnceAndTheRestAFewEachFrameFromTheNext) {
    Spread(7, 3);
    EXPECT_THAT(_done, ElementsAre(0, 1, 2));
    _loop.Step();
    EXPECT_THAT(_done, ElementsAre(0, 1, 2))
        << "begun between frames, as by a tap, it belongs to the frame that follows";
    _loop.Step();
    EXPECT_THAT(_done, ElementsAre(0, 1, 2, 3, 4, 5));
    _loop.Step();
    _loop.Step();
    EXPECT_THAT(_done, ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

TEST_F(FrameSpreadTest, BegunInAFrameGoesOnInTheNextOne) {
    for (const Phase phase : {Phase::Input, Phase::Update}) {
        _done.clear();
        // Take(1) lets only the next step begin a spread; the steps after it must merely carry it
        // on.
        _loop.On(phase).Take(1).Subscribe([this] { Spread(5, 2); }).AddTo(_disposer);
        _loop.Step();
        EXPECT_THAT(_done, ElementsAre(0, 1)) << "not again in the frame that began it";
        _loop.Step();
        EXPECT_THAT(_done, ElementsAre(0, 1, 2, 3));
        _loop.Step();
        EXPECT_THAT(_done, ElementsAre(0, 1, 2, 3, 4));
    }
}

TEST_F(FrameSpreadTest, StopsWhenItsDisposerEnds) {
    Spread(5, 2);
    _lifecycle.Reset();
    Wait(0.5);
    EXPECT_THAT(_done, ElementsAre(0, 1));

    _done.clear();
    SpreadOverFrames(
        Resolve<IDispatcher>(), 5, 3,
        [this](int index) {
            _done.push_back(index);
            // Index 2 is in the same slice of 3 as index 1, so this also checks that a slice stops
            // halfway.
            if (index == 1) _lifecycle.Reset();
        },
        _lifecycle);
    Wait(0.5);
    EXPECT_THAT(_done, ElementsAre(0, 1)) << "a step that ends the disposer ends the rest";

    _done.clear();
    Spread(0, 2);
    // A slice size of 0 counts as 1, so both steps are still done, one in each frame.
    Spread(2, 0);
    Wait(0.5);
    EXPECT_THAT(_done, ElementsAre(0, 1)) << "nothing to do, and at least one a frame";
}

}  // namespace
}  // namespace homeroom
