/*
 * Keeps the player's music and sound switches in the preferences and mirrors them in the mixer as
 * group volumes. Start-up reads the stored switches back, and muting goes past both.
 */
#include "ui/audio/audio_service.h"

#include "app/preferences/player_prefs.h"
#include "platform/audio/mixer.h"
#include "ui/audio/audio_config.h"

namespace homeroom {
namespace {

float Decibels(bool enabled) {
    // Zero decibels is unchanged gain, not silence.
    return enabled ? 0 : audio::Mixer::SilentDecibels;
}

}  // namespace

void AudioService::Initialize() {
    // Volumes are set before the music starts, so a muted player hears no opening notes.
    _mixer.SetVolume(audio::Group::Music, Decibels(MusicEnabled()));
    SetSoundEnabled(SoundEnabled());
    _mixer.PlayMusic(_config.Music);
}

void AudioService::SetMuteAll(bool mute) {
    _mixer.SetMuted(mute);
}

bool AudioService::MusicEnabled() const {
    return !_playerPrefs.MusicMuted();
}

void AudioService::SetMusicEnabled(bool enabled) {
    _playerPrefs.SetMusicMuted(!enabled);
    _mixer.SetVolume(audio::Group::Music, Decibels(enabled));
}

bool AudioService::SoundEnabled() const {
    return !_playerPrefs.SoundMuted();
}

void AudioService::SetSoundEnabled(bool enabled) {
    _playerPrefs.SetSoundMuted(!enabled);
    _mixer.SetVolume(audio::Group::Effects, Decibels(enabled));
}

}  // namespace homeroom
