/*
 * Checks that disposer repositories bound in a game container and in its child level container
 * stay separate, although both are asked for the same area id.
 */
#include "app/composition/disposer_bindings.h"

#include "game/areas/ids/area_id.h"
#include "repositories/disposer_repository.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using DisposerBindings = ScopeTest;

TEST_F(DisposerBindings, EndingALevelEndsItsOwnIdScopesOnly) {
    di::Container game(&_container);
    BindDisposersAndDisposerRepositories(game, DisposerType::Game);
    di::Container level(&game);
    BindDisposersAndDisposerRepositories(level, DisposerType::Level);
    // Resolves from the given scope, so the same id WC1 yields a disposable held by the game and
    // another held by the level.
    const auto holdInArea = [](di::Container& scope) {
        auto& scopes = scope.Resolve<IDisposerRepository<AreaId>>();
        return rx::Disposable::Create([] {}).AddTo(scopes.DisposerById(AreaGlossary::WC1));
    };
    const auto ofGame = holdInArea(game);
    const auto ofLevel = holdInArea(level);

    level.Dispose();

    EXPECT_TRUE(ofLevel.IsDisposed());
    EXPECT_FALSE(ofGame.IsDisposed());
}

}  // namespace
}  // namespace homeroom
