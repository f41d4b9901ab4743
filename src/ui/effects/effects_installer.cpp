/*
 * Registers the effects in the container: the blink settings come from a factory that reads a JSON
 * asset, the smoke controller is bound under its interface, and the click effect goes through the
 * view binding.
 */
#include "ui/effects/effects_installer.h"

#include "core/views/view_bindings.h"
#include "platform/json/content.h"
#include "ui/effects/blinking_effect.h"
#include "ui/effects/mouse_click_effect.h"
#include "ui/effects/smoke_particle_effect.h"

namespace homeroom {

void InstallEffects(di::Container& container) {
    container.BindValue(
        [](di::Container&) { return json::LoadAsset<BlinkingEffectConfig>("config/blinking_effect.json"); });
    container.Bind<BlinkingEffectAnimator>();
    container.Bind<SmokeParticleEffectController>().As<ISmokeParticleEffectController>();
    BindView<MouseClickEffect>(container);
}

}  // namespace homeroom
