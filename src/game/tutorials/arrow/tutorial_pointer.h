#pragma once

#include <functional>
#include <optional>

#include "core/lifetime/custom_lifecycle.h"
#include "game/tutorials/arrow/tutorial_arrow_model.h"
#include "platform/di/deps.h"
#include "ui/panels/panel_type.h"

namespace homeroom {

namespace scene {
struct Camera;
}
class IDispatcher;
class IGameCameraController;
class IPanelManagementService;
class ITutorialDialogModel;
class ITutorialInputBlockerModel;
class TutorialArrowController;

/// What the player is to tap.
struct ArrowTarget {
    /// The panel that holds it. Empty for the world and the HUD.
    std::optional<PanelType> Panel = {};
    /// Without one, the arrow points at `Place`.
    std::optional<widgets::Item> Button = {};
    /// Where in the world it is, if it is.
    std::optional<Vector3> Place = {};
    bool Blocking = true;
};

struct TutorialPointerDeps {
    IDispatcher& _dispatcher;
    IPanelManagementService& _panels;
    ITutorialInputBlockerModel& _inputBlocker;
    ITutorialDialogModel& _dialog;
    IGameCameraController& _cameraController;
    scene::Camera& _camera;
    di::Factory<TutorialArrowController, const TutorialArrowModel&, IDisposer&> _arrowFactory;
};

/// Shows an arrow whenever its target can be tapped, and sees to it that the player is never left without a move:
/// a panel that gets in the way may be closed, and a place that is out of sight is brought into view.
class TutorialPointer final : private TutorialPointerDeps {
public:
    using Deps = TutorialPointerDeps;
    using Factory = di::Factory<TutorialPointer, ArrowTarget, std::function<void()>, IDisposer&>;

    /// `onLost` is called, once, if the target's panel is gone or its button stays disabled.
    TutorialPointer(Deps deps, ArrowTarget target, std::function<void()> onLost, IDisposer& disposer);

private:
    enum class Situation { Ready, Covered, Waiting, Unavailable, Lost };

    Situation Assess() const;
    void Update();
    void Point();
    void BringIntoView(Vector3 place);
    void GiveUp();

    ArrowTarget _target;
    std::function<void()> _onLost;
    TutorialArrowModel _arrow;
    CustomLifecycle _watch;
    CustomLifecycle _reaction;
    std::optional<Situation> _situation;
};

}  // namespace homeroom
