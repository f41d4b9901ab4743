/*
 * Checks when things tied to a disposer end, and in what order. Many tests hang single letters on
 * disposers or lifecycles and compare the trace these leave. A lifecycle can be reset repeatedly,
 * each reset ending what was added since the last, until the scope or parent it was made in ends.
 * The other tests cover scene nodes, pause events, the event bus and child containers.
 */
#include "core/events/dispatcher.h"
#include "core/events/event_bus.h"
#include "core/lifetime/custom_lifecycle.h"
#include "core/lifetime/disposer.h"
#include "core/lifetime/sub_context.h"
#include "platform/scene/world.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using testing::ElementsAre;

class LifetimeTest : public ScopeTest {
protected:
    void Note(IDisposer& disposer, char name) {
        // On a disposer that has already ended the callback runs at once, so the letter still
        // reaches the trace.
        OnDisposal(disposer, [this, name] { _trace += name; });
    }

    std::string _trace;
};

TEST_F(LifetimeTest, ALifecycleEndsAtItsPlaceInTheScopeAndForGood) {
    Note(_disposer, 'a');
    auto& lifecycle = Resolve<ICustomLifecycle>();
    Note(_disposer, 'z');
    Note(Resolve<ICustomLifecycle>(), 'y');
    Note(lifecycle, '1');
    Note(lifecycle, '2');
    lifecycle.Reset();
    Note(lifecycle, '3');
    EXPECT_EQ(_trace, "12");

    _container.Dispose();
    lifecycle.Reset();
    Note(lifecycle, '4');
    Note(_disposer, '5');
    // Disposal follows the order of registration: a, the first lifecycle with 3, z, then the
    // second lifecycle, a separate instance, with y. After that 4 and 5 are written at once.
    EXPECT_EQ(_trace, "12a3zy45");
}

TEST_F(LifetimeTest, AResetEndsAChildLifecycleForGood) {
    CustomLifecycle parent(_disposer);
    CustomLifecycle child(parent);
    Note(parent, 'p');
    Note(child, '1');
    child.Reset();
    EXPECT_EQ(_trace, "1");
    parent.Reset();
    // The child ended with its parent's group, so 2 is written at once, while the parent is open
    // again and holds q back.
    Note(child, '2');
    Note(parent, 'q');
    EXPECT_EQ(_trace, "1p2");
}

TEST_F(LifetimeTest, WhatIsAddedDuringAResetBelongsToTheNextGroup) {
    CustomLifecycle lifecycle(_disposer);
    OnDisposal(lifecycle, [&] {
        // This nested reset must neither run o a second time nor end n, which is added only
        // afterwards.
        lifecycle.Reset();
        Note(lifecycle, 'n');
    });
    Note(lifecycle, 'o');
    lifecycle.Reset();
    EXPECT_EQ(_trace, "o");
    lifecycle.Reset();
    EXPECT_EQ(_trace, "on");
}

TEST_F(LifetimeTest, AnObjectLivesUntilItsDisposerEndsAndIsDisposedThen) {
    CustomLifecycle lifecycle(_disposer);
    // The lifecycle holds the only lasting reference, because kept is weak.
    const std::weak_ptr kept = AddTo(std::make_shared<Disposer>(DisposerType::Level), lifecycle);
    Note(*kept.lock(), 'k');
    lifecycle.Reset();
    EXPECT_EQ(_trace, "k");
    EXPECT_TRUE(kept.expired());
}

TEST_F(LifetimeTest, ANodeIsDestroyedWithItsDisposer) {
    scene::World world;
    const auto node = AddTo(world.Root().AddChild("desk"), _disposer);
    world.FlushDestroyed();
    EXPECT_FALSE(node.IsDestroyed());
    _container.Dispose();
    world.FlushDestroyed();
    EXPECT_TRUE(node.IsDestroyed());
}

TEST_F(LifetimeTest, TheDispatcherTellsPausesApartAndTheBusKeysByStaticType) {
    const auto& entered = Record(Resolve<IDispatcher>().OnApplicationPauseEnter());
    const auto& left = Record(Resolve<IDispatcher>().OnApplicationPauseLeave());
    _loop.Pause();
    EXPECT_EQ(std::pair(entered.size(), left.size()), std::pair(1UL, 0UL));
    _loop.Resume();
    EXPECT_EQ(std::pair(entered.size(), left.size()), std::pair(1UL, 1UL));

    auto& bus = Resolve<IEventBus>();
    // Nobody listens yet, so this event is lost. 2U below is an unsigned int and goes to another
    // key.
    bus.Publish(1);
    const auto& events = Record(bus.OnEvent<int>());
    bus.Publish(2U);
    bus.Publish(3);
    EXPECT_THAT(events, ElementsAre(3));
}

struct ShortLivedDeps {
    IDisposer& _disposer;
    ISubContextDisposer& _context;
};

/// Ends its own container at its second tick.
class ShortLived final : public IInitializable, public ITickable, private ShortLivedDeps {
public:
    using Deps = ShortLivedDeps;
    ShortLived(Deps deps, std::string& trace) : Deps(deps), _trace(trace) {}

    void Initialize() override {
        _trace += 'i';
        OnDisposal(_disposer, [this] { _trace += 'd'; });
    }

    void Tick() override {
        if (++_ticks == 2) _context.Dispose();
        // Runs even after the container was disposed of, so this object must stay alive until the
        // tick returns.
        _trace += 't';
    }

private:
    std::string& _trace;
    int _ticks = 0;
};

TEST_F(LifetimeTest, AChildContainerSurvivesAFailingInstallerAndCanEndItself) {
    auto child = Resolve<ISubContextFactory>().Create("Child", [&](di::Container& container) {
        container.Bind<ShortLived>(std::ref(_trace)).As<ITickable>();
        throw Exception("installer");
    });
    EXPECT_THAT(TakeErrors(), ElementsAre("Exception: installer"));
    Note(child, 'c');
    Note(_disposer, 'p');
    Wait(1);
    Note(child, 'l');
    // i comes at creation and t from the first tick. The disposal inside the second tick writes d
    // and c before that tick's own t. l is written at once on the ended child, and p is absent
    // because the parent lives on.
    EXPECT_EQ(_trace, "itdctl");
}

TEST_F(LifetimeTest, AChildContainerEndsWithItsParent) {
    Resolve<ISubContextFactory>().Create(
        "Child", [&](di::Container& container) { container.Bind<ShortLived>(std::ref(_trace)).As<ITickable>(); });
    _container.Dispose();
    Wait(1);
    EXPECT_EQ(_trace, "id");
}

}  // namespace
}  // namespace homeroom
