/*
 * Follows pooled and factory-made views from loan to return or destruction, for widgets as well as
 * for world nodes. Each test binds into a scope built on the running engine, resolves the pool or
 * factory from it and ties the views to disposers. Disposing a disposer gives back pooled views
 * but destroys factory views, and disposing the scope ends pooled world views.
 */
#include "core/views/view_bindings.h"
#include "platform/scene/world.h"
#include "platform/widgets/stage.h"
#include "support/engine_test.h"

namespace homeroom {
namespace {

struct TileView final : widgets::View, IPooledView {
    static constexpr std::string_view File = "gallery/GalleryTile.qml";
    using View::View;
    void ResetView() override { ++Resets; }
    int Resets = 0;
};

struct IPuppet {
    virtual ~IPuppet() = default;
    virtual scene::Node Body() const = 0;
};

struct PuppetView final : SceneView, IPuppet {
    struct Deps {
        scene::World& _world;
    };
    PuppetView(Deps, scene::Node root) : SceneView(std::move(root)) {}
    scene::Node Body() const override { return Root(); }
};

class ViewPoolTest : public EngineTest {
protected:
    void SetUp() override {
        Start();
        _scope.emplace(&Engine().Services());
    }
    void TearDown() override {
        // The scope was built on the engine's services, so it has to go before the engine is torn
        // down.
        _scope.reset();
        EngineTest::TearDown();
    }

    std::optional<di::Container> _scope;
    rx::CompositeDisposable _first;
    rx::CompositeDisposable _second;
};

TEST_F(ViewPoolTest, ADisposerReturnsOnlyTheLoanThatWasMadeToIt) {
    BindViewPool<TileView>(*_scope, {}, 1);
    auto& pool = _scope->Resolve<IViewPool<TileView>>();
    const widgets::Item list(widgets::Stage::Current().Load("gallery/SheetGallery.qml").Root, "list");

    TileView& view = pool.Spawn(_first, list);
    EXPECT_EQ(list.Children().size(), 1);
    pool.Despawn(view);
    EXPECT_EQ(view.Parent().Name(), TypeName<TileView>() + "Pool");
    EXPECT_THROW(pool.Despawn(view), InvalidOperationException);

    // The addresses are compared to show that the same view is lent again, now to the second
    // disposer.
    EXPECT_EQ(&pool.Spawn(_second), &view);
    // The first loan already ended with the explicit Despawn, so this must not take the view from
    // its new borrower.
    _first.Dispose();
    EXPECT_TRUE(view.IsShown());
    _second.Dispose();
    EXPECT_FALSE(pool.IsSpawned(view));
    // Two spawns and two returns give four resets. The refused second Despawn adds none.
    EXPECT_EQ(view.Resets, 4);
    // The disposer is already disposed, so the new loan ends at once.
    EXPECT_FALSE(pool.Spawn(_second).IsShown());
}

TEST_F(ViewPoolTest, ViewsThatDiedElsewhereAreSkipped) {
    BindViewPool<TileView>(*_scope);
    auto& pool = _scope->Resolve<IViewPool<TileView>>();
    const widgets::Item sheet = widgets::Stage::Current().Load("gallery/SheetGallery.qml").Root;
    TileView& lost = pool.Spawn(_first, sheet);
    sheet.Destroy();
    RunFrames();

    _first.Dispose();
    // The one reset dates from the spawn. Returning a view whose item is destroyed is skipped.
    EXPECT_EQ(lost.Resets, 1);
    EXPECT_TRUE(pool.Spawn(_second).IsShown());
    // Here the pool goes before the disposer that still holds a loan, and the late disposal must
    // cope with that.
    _scope.reset();
    _second.Dispose();
}

TEST_F(ViewPoolTest, WorldViewsArePooledByIdAndEndWithTheScope) {
    BindViewPoolWithId<IPuppet, PuppetView>(*_scope, "cook", {"cook-1"});
    auto& pool = _scope->Resolve<IViewPool<IPuppet>>("cook");

    // Keeps the node rather than the view, so its state can still be asked for after the scope has
    // ended.
    const scene::Node body = pool.Spawn(_first).Body();
    EXPECT_EQ(body.ModelName(), "cook-1");
    EXPECT_TRUE(body.IsActive());
    _first.Dispose();
    EXPECT_FALSE(body.IsActive());
    _scope->Dispose();
    RunFrames();
    EXPECT_TRUE(body.IsDestroyed());
}

TEST_F(ViewPoolTest, AFactorysViewEndsWithItsDisposer) {
    BindViewFactory<TileView>(*_scope);
    auto& factory = _scope->Resolve<IViewFactory<TileView>>();

    const widgets::Item hidden = factory.Instantiate(_first, false);
    EXPECT_FALSE(hidden.Visible());
    EXPECT_TRUE(factory.Instantiate(_first).Visible());
    _first.Dispose();
    EXPECT_TRUE(hidden.IsDestroyed());
    // A view made for a disposed disposer is destroyed immediately, without waiting for a frame.
    EXPECT_TRUE(factory.Instantiate(_first).IsDestroyed());
}

}  // namespace
}  // namespace homeroom
