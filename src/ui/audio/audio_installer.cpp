/*
 * Registers the audio settings and both audio services with a container.
 */
#include "ui/audio/audio_installer.h"

#include "platform/di/container.h"
#include "ui/audio/audio_config.h"
#include "ui/audio/audio_service.h"

namespace homeroom {

void InstallAudio(di::Container& container) {
    container.BindValue([](di::Container&) { return AudioConfig::Load(); });
    container.Bind<AudioService>().As<IAudioService>();
    // Made up front: `PlayGlobal` finds a service only once one has been constructed.
    container.Bind<SoundEffectService>().As<ISoundEffectService>().NonLazy();
}

}  // namespace homeroom
