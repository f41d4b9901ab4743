#pragma once

#include "platform/di/scope.h"
#include "platform/json/fields.h"
#include "platform/rx/property.h"
#include "platform/scene/node.h"

namespace homeroom {

struct BlinkingEffectConfig {
    /// Seconds for one rise or fall.
    float Speed = 0;
    float MaxAdditiveAmount = 0;

    JSON_FIELDS(Speed, MaxAdditiveAmount);
};

class IBlinkableView {
public:
    virtual ~IBlinkableView() = default;
    /// The nodes that light up, with all that they hold, while the view is selected.
    virtual std::vector<scene::Node> Renderers() const = 0;
};

struct BlinkingEffectAnimatorDeps {
    const BlinkingEffectConfig& _config;
    IDisposer& _disposer;
};

/// The one pulse that keeps everything selected blinking in step.
class BlinkingEffectAnimator final : public IInitializable, private BlinkingEffectAnimatorDeps {
public:
    using Deps = BlinkingEffectAnimatorDeps;
    explicit BlinkingEffectAnimator(Deps deps) : Deps(deps) {}
    void Initialize() override;

    rx::ReadOnlyProperty<float> EmissionAlpha() const { return _emissionAlpha; }

private:
    rx::Property<float> _emissionAlpha;
};

struct SelectedBlinkingEffectControllerDeps {
    BlinkingEffectAnimator& _animator;
};

/// Makes a view blink while it is selected. The view must last as long as the disposer.
class SelectedBlinkingEffectController {
public:
    using Deps = SelectedBlinkingEffectControllerDeps;
    SelectedBlinkingEffectController(Deps deps, const IBlinkableView& view, const rx::Observable<bool>& isBlinking,
                                     IDisposer& disposer);
    SelectedBlinkingEffectController(const SelectedBlinkingEffectController&) = delete;
    SelectedBlinkingEffectController& operator=(const SelectedBlinkingEffectController&) = delete;

private:
    void Light(std::vector<scene::Node> nodes, float glow);

    std::vector<scene::Node> _lit;
};

}  // namespace homeroom
