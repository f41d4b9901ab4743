#pragma once

#include "core/views/scene_view.h"
#include "core/views/view_pool.h"
#include "ui/effects/blinking_effect.h"

namespace homeroom {

class ProgressIndicatorView;
class Random;
struct LevelLayout;
namespace scene {
class World;
}
namespace widgets {
class Stage;
}

struct TrashViewDeps {
    const LevelLayout& _layout;
    Random& _random;
    scene::World& _world;
    widgets::Stage& _stage;
};

/// A piece of litter on the floor. Scripts tap it as "trash".
class TrashView final : public SceneView, public IPooledView, public IBlinkableView, private TrashViewDeps {
public:
    using Deps = TrashViewDeps;
    TrashView(Deps deps, scene::Node root);

    rx::Observable<> OnTap() const { return Root().OnTap(); }
    /// While it is, it lies on a pad and takes taps.
    void SetSelectable(bool isSelectable) const;
    void StartCleaning();
    void SetProgress(float progress) const;
    void FinishCleaning();

    /// Picks another look.
    void ResetView() override;
    std::vector<scene::Node> Renderers() const override { return {_pad}; }

private:
    void StopCleaning();

    scene::Node _pad;
    scene::Node _litter;
    std::shared_ptr<ProgressIndicatorView> _progress;
    rx::SerialDisposable _bubbles;
};

}  // namespace homeroom
