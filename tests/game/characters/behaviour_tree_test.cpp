/*
 * Checks the behaviour tree's structures, its model and its builder by the letters that leaf nodes
 * write to one shared trace. Trees are executed directly through Run(), which collects what the
 * root reports, or wrapped by Model() in a model that can start, stop and restart them. The
 * fixture is itself the ticker, so loops advance when a test calls Tick(), while a pending restart
 * waits for the frame loop instead. Reading the trace empties it, so an expectation covers what
 * was written since the last reading.
 */
#include "game/characters/behaviour/tree/abstract_base_node.h"
#include "game/characters/behaviour/tree/actor_blackboard.h"
#include "game/characters/behaviour/tree/behaviour_tree_builder.h"
#include "game/characters/behaviour/tree/behaviour_tree_model.h"
#include "platform/rx/subject.h"
#include "support/loop_test.h"

namespace homeroom {
namespace {

using enum NodeStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Writes its letter when it executes: in capitals if that starts it, followed by a dot when it is stopped.
class Leaf final : public AbstractBaseNode {
public:
    Leaf(IDisposer& disposer, std::string& trace, char letter, std::optional<NodeStatus> result)
        : AbstractBaseNode(disposer), _trace(trace), _letter(letter), _result(result) {}

    using AbstractBaseNode::Complete;
    std::function<void()> Action;

private:
    // Starting leaves no mark of its own. The first execution after it writes the capital and
    // clears the flag, so "Aa" reads as one start and two executions.
    void OnStart() override { _isFresh = true; }
    void OnExecute() override {
        _trace += std::exchange(_isFresh, false) ? static_cast<char>(std::toupper(_letter)) : _letter;
        if (Action) Action();
        // With no result the node stays running until a test calls Complete().
        if (_result) Complete(*_result);
    }
    void OnStop() override { _trace += {_letter, '.'}; }

    std::string& _trace;
    char _letter;
    std::optional<NodeStatus> _result;
    bool _isFresh = false;
};

class BehaviourTree : public LoopTest, private IBehaviourTreeTicker {
protected:
    // Nodes that the scope stops write their dot to _trace, which is declared after _scope and so
    // destroyed before it. Disposing here makes that happen while both still exist.
    ~BehaviourTree() override { _scope.Dispose(); }

    BehaviourTreeBuilder Tree() { return BehaviourTreeBuilder(*this); }
    std::shared_ptr<Leaf> Instant(char letter, NodeStatus result = Success) {
        return std::make_shared<Leaf>(_scope, _trace, letter, result);
    }
    std::shared_ptr<Leaf> Waiting(char letter) { return std::make_shared<Leaf>(_scope, _trace, letter, std::nullopt); }

    // Keeps the root in _root so that the tree outlives this call and later ticks can reach it.
    // The trace is not cleared: letters written here turn up in the next Tick() or Trace().
    void Run(NodePtr root) {
        _results.clear();
        _root = std::move(root);
        _root->Execute([this](NodeStatus status) { _results.push_back(status); });
    }
    IBehaviourTreeModel& Model(NodePtr root) {
        return BehaviourTreeModel::Create(std::make_shared<DummyBlackboard>(), std::move(root), _scope);
    }
    std::string Trace() { return std::exchange(_trace, {}); }
    std::string Tick() {
        _ticks.OnNext();
        return Trace();
    }

    rx::CompositeDisposable _scope;
    NodePtr _root;
    std::vector<NodeStatus> _results;

private:
    rx::Disposable OnTick(std::function<void()> onTick) override { return _ticks.Subscribe(std::move(onTick)); }

    rx::Subject<> _ticks;
    std::string _trace;
};

TEST_F(BehaviourTree, StructuresRunTheirChildrenAndReport) {
    const auto pass = [this](char letter) { return Instant(letter); };
    const auto fail = [this](char letter) { return Instant(letter, Failure); };
    // Finished sequences and selectors leave no dots here, whereas Parallel and RepeatUntil stop
    // their children, completed ones too. Parallel(1) is satisfied by b: a is stopped while
    // waiting, b after completing, and c never starts, hence ABa.b. and no C. In the last case the
    // condition fails before the first pass, so b writes nothing.
    const std::vector<std::tuple<NodePtr, std::string, NodeStatus>> cases{
        {Tree().Sequence().End().Build(), "", Success},
        {Tree().Selector().End().Build(), "", Failure},
        {Tree().Sequence().Do(pass('a')).Do(fail('b')).Do(pass('c')).End().Build(), "AB", Failure},
        {Tree().Selector().Do(fail('a')).Do(pass('b')).Do(pass('c')).End().Build(), "AB", Success},
        {Tree().SequenceIf(fail('a')).Do(fail('b')).End().Build(), "A", Success},
        {Tree().SequenceIf(pass('a')).Do(fail('b')).End().Build(), "AB", Failure},
        {Tree().Sequence().DoAsSuccess(fail('a')).DoAsFailure(pass('b')).End().Build(), "AB", Failure},
        {Tree().SequenceAsSuccess().Do(fail('a')).Do(pass('b')).End().Build(), "A", Success},
        {Tree().Selector().SequenceAsFailure().Do(pass('a')).End().Do(pass('b')).End().Build(), "AB", Success},
        {Tree().Parallel(1).Do(Waiting('a')).Do(pass('b')).Do(pass('c')).End().Build(), "ABa.b.", Success},
        {Tree().RepeatUntil(fail('a')).Do(pass('b')).End().Build(), "Aa.", Failure},
    };
    for (const auto& [root, trace, result] : cases) {
        Run(root);
        EXPECT_EQ(Tick(), trace);
        EXPECT_THAT(_results, ElementsAre(result)) << trace;
    }
}

TEST_F(BehaviourTree, ParallelWaitsForAllAndThenStopsThem) {
    const auto slow = Waiting('b');
    Run(Tree().Parallel().Do(Instant('a')).Do(slow).End().Build());
    EXPECT_THAT(_results, IsEmpty());

    slow->Complete(Failure);
    EXPECT_THAT(_results, ElementsAre(Failure));
    EXPECT_EQ(Trace(), "ABa.b.");
}

TEST_F(BehaviourTree, LoopMakesOnePassATickUntilItsConditionReports) {
    const auto condition = Waiting('x');
    const auto slow = Waiting('b');
    Run(Tree().RepeatUntil(condition).Do(Instant('a')).Do(slow).Do(Instant('c')).End().Build());
    EXPECT_EQ(Trace(), "X");
    EXPECT_EQ(Tick(), "AB");
    EXPECT_EQ(Tick(), "");

    // The pass resumes at c, not at a. The pass after it writes small letters because the children
    // are executed again without being started again.
    slow->Complete(Success);
    EXPECT_EQ(Tick(), "C");
    EXPECT_EQ(Tick(), "ab");

    // b completes as well, yet c is not executed a second time, since the report of the condition
    // ends the loop first.
    condition->Complete(Success);
    slow->Complete(Success);
    EXPECT_EQ(Tick(), "x.a.b.c.");
    EXPECT_THAT(_results, ElementsAre(Success));
}

TEST_F(BehaviourTree, LoopEndsAtAFailedChildButOnlyATickLaterIfThatIsTheLast) {
    Run(Tree().RepeatUntil(Waiting('x')).Do(Instant('a', Failure)).Do(Instant('b')).End().Build());
    EXPECT_EQ(Tick(), "XAx.a.");
    EXPECT_THAT(_results, ElementsAre(Failure));

    // With no child after a, its failure takes effect when the next pass is due, so nothing is
    // stopped until one tick later.
    Run(Tree().RepeatUntil(Waiting('x')).Do(Instant('a', Failure)).End().Build());
    EXPECT_EQ(Tick(), "XA");
    EXPECT_EQ(Tick(), "x.a.");
    EXPECT_THAT(_results, ElementsAre(Failure));
}

TEST_F(BehaviourTree, ModelRunsOnceAndRestartsOnTheNextFrame) {
    const auto leaf = Waiting('a');
    auto& model = Model(Tree().Sequence().Do(leaf).End().Build());
    // On an idle model Restart() starts at once. On an active one it stops at once and starts with
    // the next step of the loop.
    model.Restart();
    EXPECT_THROW(model.Start(), InvalidOperationException);

    model.Restart();
    EXPECT_FALSE(model.IsActive().Value());
    EXPECT_EQ(Trace(), "Aa.");
    _loop.Step();
    EXPECT_TRUE(model.IsActive().Value());

    leaf->Complete(Failure);
    EXPECT_FALSE(model.IsActive().Value());
    EXPECT_EQ(Trace(), "Aa.");
}

TEST_F(BehaviourTree, PendingRestartIsDroppedByAStopAStartAndTheEndOfTheScope) {
    auto& model = Model(Tree().Sequence().Do(Waiting('a')).End().Build());
    // The disposal stands last because it ends the model that all the cases share. In the second
    // case the extra Restart() meets a stopped model and starts it at once; if the earlier one
    // were still pending, more than Aa.A would be written.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { model.Stop(); }, "Aa."},
        {[&] { model.Restart(); }, "Aa.A"},
        {[&] { _scope.Dispose(); }, "Aa."},
    };
    for (const auto& [interrupt, trace] : cases) {
        model.Stop();
        Trace();
        model.Start();
        model.Restart();
        interrupt();
        Wait(0.1);
        EXPECT_EQ(Trace(), trace);
    }
}

TEST_F(BehaviourTree, LeafThatEndsItsOwnActorEndsTheTreeThere) {
    const auto leaf = Instant('a');
    // The scope goes while a is executing. The leaf still completes with Success afterwards, but
    // the loop has been stopped by then and must not move on to b.
    leaf->Action = [this] { _scope.Dispose(); };
    Model(Tree().RepeatUntil(Waiting('x')).Do(leaf).Do(Instant('b')).End().Build()).Start();
    EXPECT_EQ(Tick(), "XAx.a.");
    _loop.Step();
    EXPECT_EQ(Tick(), "");
}

TEST_F(BehaviourTree, BuilderRefusesMisuse) {
    auto built = Tree();
    built.Sequence().End().Build();
    // Cases that begin with Tree() get a fresh builder; those on built need one whose Build() has
    // already succeeded. The last expects a null condition to be reported even in that state.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { Tree().Do(Instant('a')); }, "unnested ActionNode"},
        {[&] { Tree().Splice(Instant('a')); }, "unnested sub-tree"},
        {[&] { Tree().End(); }, "no open node"},
        {[&] { Tree().Build(); }, "zero nodes"},
        {[&] { Tree().Sequence().Selector().End().Build(); }, "forget to call End()"},
        {[&] { built.Do(Instant('a')); }, "Cannot add Do to finalized tree"},
        {[&] { built.SequenceIf(nullptr); }, "condition"},
    };
    for (const auto& [misuse, message] : cases) {
        EXPECT_THAT(misuse, ThrowsMessage<Exception>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace homeroom
