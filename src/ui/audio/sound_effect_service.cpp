/*
 * Plays effects by id through the mixer, and keeps a pointer to the latest service for callers
 * that hold none.
 */
#include "ui/audio/sound_effect_service.h"

#include "platform/audio/mixer.h"
#include "ui/audio/audio_config.h"

namespace homeroom {
namespace {

SoundEffectService* newest = nullptr;

}  // namespace

SoundEffectService::SoundEffectService(Deps deps) : Deps(deps) {
    newest = this;
}

SoundEffectService::~SoundEffectService() {
    // An older service that dies after a newer one was made must not clear the newer one's
    // pointer.
    if (newest == this) newest = nullptr;
}

void SoundEffectService::Play(SoundEffectId id) {
    if (id != SoundEffectId::None) _mixer.PlayEffect(_config.GetSoundEffect(id));
}

void SoundEffectService::PlayGlobal(SoundEffectId id) {
    if (newest) newest->Play(id);
}

}  // namespace homeroom
