/*
 * Keeps at most one ring on loan for a character, with a pointer that tells whether it is out.
 */
#pragma once

#include <optional>

#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/deps.h"

namespace homeroom {

class CharacterView;
class ICharacterModel;
template <class TView>
class IViewPool;
class ProgressIndicatorView;

/// Shows a ring over a character while its interaction timer runs.
class CharacterProgressIndicatorController final {
public:
    // Picks the pool of rings for characters from the keyed pools.
    static constexpr const char* PoolId = "Characters";

    struct Deps {
        di::Keyed<IViewPool<ProgressIndicatorView>> _viewPools;
    };
    CharacterProgressIndicatorController(Deps deps, ICharacterModel& model, const CharacterView& character,
                                         IDisposer& disposer);

private:
    void Show(float progress);
    void Hide();

    IViewPool<ProgressIndicatorView>& _viewPool;
    // Asked for its overhead position when a ring is borrowed, so it must outlive the
    // subscription.
    const CharacterView& _character;
    CustomLifecycle _loan;
    // Not owned: the pool lends it through _loan. Null while no ring is shown.
    ProgressIndicatorView* _view = nullptr;
};

}  // namespace homeroom
