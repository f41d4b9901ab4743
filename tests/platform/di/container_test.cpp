/*
 * Checks the dependency container through a journal of strings in which objects record being made,
 * started, disposed and destroyed, so that the order of these stages can be compared as a list.
 * The fixture's root container hands that one journal to whatever declares it in its Deps, and
 * child scopes find it through their parent. The other types exist to be resolved: one asks for
 * each kind of dependency, and two need each other to form a cycle.
 */
#include "platform/di/container.h"

#include "support/loop_test.h"

namespace homeroom {
namespace {

using namespace di;
using testing::ElementsAre;
using testing::ThrowsMessage;

using Journal = std::vector<std::string>;

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

struct NotedDeps {
    Journal& _journal;
};

/// Notes each stage of its life.
class Noted final : public IInitializable, public INamed, public IDisposable, private NotedDeps {
public:
    using Deps = NotedDeps;
    Noted(Deps deps, std::string name) : Deps(deps), _name(std::move(name)) { Note("make"); }
    // Takes a disposer only to match the factory's arguments; by delegating, it still notes "make"
    // once.
    Noted(Deps deps, std::string name, IDisposer&) : Noted(deps, std::move(name)) {}
    ~Noted() override { Note("destroy"); }

    void Initialize() override { Note("start"); }
    void Dispose() override { Note("dispose"); }
    std::string Name() const override { return _name; }

private:
    void Note(const char* stage) { _journal.push_back(stage + (" " + _name)); }

    std::string _name;
};

// Stays incomplete, so an optional dependency has to compile and come out empty for a type without
// a definition.
class NeverDefined;

struct ConsumerDeps {
    const int& _number;
    All<INamed> _all;
    Keyed<INamed> _byId;
    Optional<NeverDefined> _absent;
    Lazy<double> _late;
    Nested<NotedDeps> _nested;
    Factory<INamed, std::string, IDisposer&> _factory;
};

struct Consumer : ConsumerDeps {
    using Deps = ConsumerDeps;
    explicit Consumer(Deps deps) : Deps(deps) {}
};

struct Egg;

struct Hen {
    struct Deps {
        Egg& _egg;
    };
    explicit Hen(Deps) {}
};

struct Egg {
    struct Deps {
        Hen& _hen;
    };
    explicit Egg(Deps) {}
};

class Scopes : public LoopTest {
protected:
    Scopes() { _root.BindInstance(_journal); }

    // Declared before the container so that it outlives it: objects destroyed with the container
    // still write here.
    Journal _journal;
    Container _root;
};

TEST_F(Scopes, StartInBindingOrderAndEndInTwoPhases) {
    {
        Container scope(&_root);
        scope.Bind<Noted>("a").WithId("a");
        scope.Bind<Noted>("b").WithId("b");
        // Making b first tells the orders apart: starting follows the bindings (a, b) and disposal
        // reverses that, while destruction reverses the making (b, a), so a goes first.
        scope.Resolve<Noted>("b");
        scope.Start();
    }
    EXPECT_THAT(_journal, ElementsAre("make b", "make a", "start a", "start b", "dispose b", "dispose a", "destroy a",
                                      "destroy b"));
}

TEST_F(Scopes, FillEveryKindOfDependency) {
    _root.BindValue([](Container&) { return 7; });
    _root.Bind<Noted>("outer").As<INamed>();
    Container scope(&_root);
    scope.Bind<Noted>("first").As<INamed>();
    // An id keeps this binding out of the consumer's unkeyed list, which holds three names, the
    // scope's own before its parent's.
    scope.Bind<Noted>("keyed").As<INamed>().WithId(Clock::Scaled);
    scope.Bind<Noted>("second").As<INamed>();
    scope.Bind<Consumer>();

    const auto& consumer = scope.Resolve<Consumer>();
    // Bound after the consumer was made, so the lazy field can only find it when dereferenced.
    scope.Bind<double>(0.5);
    EXPECT_EQ(consumer._number, 7);
    ASSERT_EQ(consumer._all.size(), 3U);
    EXPECT_EQ(consumer._all[0]->Name() + consumer._all[1]->Name() + consumer._all[2]->Name(), "firstsecondouter");
    EXPECT_EQ(consumer._byId[Clock::Scaled].Name(), "keyed");
    EXPECT_FALSE(consumer._absent);
    EXPECT_EQ(*consumer._late, 0.5);
    EXPECT_EQ(&consumer._nested.Value._journal, &_journal);
}

TEST_F(Scopes, AFactorysProductLivesWithItsDisposerAndDiesAtTheEndOfTheFrame) {
    _root.BindFactory<INamed, Noted, std::string, IDisposer&>();
    rx::CompositeDisposable lifetime;
    Factory<INamed, std::string, IDisposer&>(_root).Create("bound", lifetime);
    _root.Create<Noted>("direct", lifetime);
    Factory<Noted, std::string>(_root).Create("loose");
    _loop.Step();
    // Comes after the frame's step, so both products survive until the next one.
    lifetime.Dispose();
    EXPECT_THAT(_journal, ElementsAre("make bound", "make direct", "make loose", "destroy loose"));

    _journal.clear();
    _loop.Step();
    EXPECT_THAT(_journal, ElementsAre("destroy bound", "destroy direct"));
}

TEST_F(Scopes, FailWithTheChainOfTypes) {
    const auto failsWith = [](const char* message) {
        return ThrowsMessage<ResolutionException>(testing::StrEq(message));
    };
    _root.Bind<Hen>();
    EXPECT_THAT([&] { _root.Resolve<Hen>(); }, failsWith("Nothing is bound: Hen -> Egg"));
    _root.Bind<Egg>();
    EXPECT_THAT([&] { _root.Resolve<Hen>(); }, failsWith("Circular dependency: Hen -> Egg -> Hen"));
    // With two bindings for Egg the ambiguity is reported before the cycle is reached.
    _root.Bind<Egg>();
    EXPECT_THAT([&] { _root.Resolve<Hen>(); }, failsWith("More than one is bound: Hen -> Egg"));
}

}  // namespace
}  // namespace homeroom
