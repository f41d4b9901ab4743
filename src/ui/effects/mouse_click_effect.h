#pragma once

#include "platform/di/scope.h"
#include "platform/widgets/view.h"

namespace homeroom {

class Loop;
namespace host {
class Input;
}
namespace widgets {
class Stage;
}

struct MouseClickEffectDeps {
    Loop& _loop;
    const host::Input& _input;
    widgets::Stage& _stage;
    IDisposer& _disposer;
};

/// A ring that spreads from every press. For screen recordings, its file can swap the system's pointer for a hand.
class MouseClickEffect final : public widgets::View, public IInitializable, private MouseClickEffectDeps {
public:
    static constexpr std::string_view File = "effects/MouseClickEffect.qml";
    using Deps = MouseClickEffectDeps;
    MouseClickEffect(Deps deps, widgets::Instance instance) : View(std::move(instance)), Deps(deps) {}

    void Initialize() override;

private:
    void Update();

    widgets::Item _clickEffect{*this, "clickRing"};
    bool _recordMode = GetBool("recordMode");
    rx::SerialDisposable _tween;
};

}  // namespace homeroom
