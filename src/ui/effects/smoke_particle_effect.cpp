/*
 * Forwards each puff to the scene world, giving only its position.
 */
#include "ui/effects/smoke_particle_effect.h"

#include "platform/scene/world.h"

namespace homeroom {

void SmokeParticleEffectController::PlayEffect(Vector3 position) {
    _world.Play({.Position = position});
}

}  // namespace homeroom
