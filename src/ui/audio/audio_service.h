#pragma once

#include "platform/di/scope.h"

namespace homeroom {

namespace audio {
class Mixer;
}
struct AudioConfig;
class IPlayerPrefs;

class IAudioService {
public:
    virtual ~IAudioService() = default;
    /// Silences everything, as during an advert, and leaves the player's switches alone.
    virtual void SetMuteAll(bool mute) = 0;
    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool SoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
};

struct AudioServiceDeps {
    const AudioConfig& _config;
    audio::Mixer& _mixer;
    IPlayerPrefs& _playerPrefs;
};

/// Starts the music, and applies and stores the player's two switches.
class AudioService final : public IAudioService, public IInitializable, private AudioServiceDeps {
public:
    using Deps = AudioServiceDeps;
    explicit AudioService(Deps deps) : Deps(deps) {}

    void Initialize() override;

    void SetMuteAll(bool mute) override;
    bool MusicEnabled() const override;
    void SetMusicEnabled(bool enabled) override;
    bool SoundEnabled() const override;
    void SetSoundEnabled(bool enabled) override;
};

}  // namespace homeroom
