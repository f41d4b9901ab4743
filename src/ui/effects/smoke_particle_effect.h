#pragma once

#include "platform/math/geometry.h"

namespace homeroom {

namespace scene {
class World;
}

class ISmokeParticleEffectController {
public:
    virtual ~ISmokeParticleEffectController() = default;
    /// One puff of building smoke. Any number may be in the air at once.
    virtual void PlayEffect(Vector3 position) = 0;
};

struct SmokeParticleEffectControllerDeps {
    scene::World& _world;
};

class SmokeParticleEffectController final : public ISmokeParticleEffectController,
                                            private SmokeParticleEffectControllerDeps {
public:
    using Deps = SmokeParticleEffectControllerDeps;
    explicit SmokeParticleEffectController(Deps deps) : Deps(deps) {}

    void PlayEffect(Vector3 position) override;
};

}  // namespace homeroom
