/*
 * Plays one music clip and short effects through SDL_mixer, and keeps working without a sound
 * device. Mixer reads each clip, keeps the levels and remembers what was asked for; Device, which
 * exists only if audio could be opened, owns the loaded sounds and plays them. A change of volume
 * or mute is stored first and then pushed to the device for both groups.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/base/assets.h"
#include "platform/base/errors.h"

namespace homeroom::audio {
namespace {

constexpr int SampleRate = 44100;
constexpr int StereoChannels = 2;
// At 44100 frames a second one buffer lasts about 23 ms; a larger one delays sounds more, a
// smaller one risks gaps.
constexpr int BufferFrames = 1024;
constexpr int EffectVoices = 16;
// SDL_mixer takes -1 as every channel when pausing or setting volumes, and as the first free one
// when playing.
constexpr int AllVoices = -1;
constexpr int Forever = -1;
constexpr size_t RememberedEffects = 64;
// Copies of a clip that start together only add up to one louder clip, which distorts.
constexpr Uint64 RetriggerMilliseconds = 40;

/// Closes the standard error stream for a while: ALSA prints a page of complaints on a machine without a sound card.
class QuietStandardError {
public:
    QuietStandardError() {
        const int sink = open("/dev/null", O_WRONLY);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    // Initialised before the constructor body runs, so it holds the real stream and not the sink.
    int _original = dup(STDERR_FILENO);
};

// Does not copy: the bytes must last as long as the stream, which for music means as long as it
// plays.
SDL_RWops* AsStream(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

ContentException Undecodable(std::string_view clip) {
    return ContentException(fmt::format("{}: cannot be decoded: {}", clip, Mix_GetError()));
}

}  // namespace

class Mixer::Device {
public:
    /// Null if there is nothing to play on.
    static std::unique_ptr<Device> Open() {
        // SIGINT and SIGTERM belong to the engine.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const QuietStandardError quiet;
        if (SDL_Init(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, StereoChannels, BufferFrames) != 0) {
            // Also reached when SDL started but the mixer did not open, so SDL is shut down in
            // either case.
            SDL_Quit();
            return nullptr;
        }
        Mix_AllocateChannels(EffectVoices);
        return std::make_unique<Device>();
    }

    ~Device() {
        // Freed by hand, as the members would otherwise go only after this body, when the audio is
        // closed already.
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    void PlayMusic(std::string_view clip, std::string_view bytes) {
        _music.reset(Mix_LoadMUS_RW(AsStream(bytes), SDL_TRUE));
        if (!_music) throw Undecodable(clip);
        Mix_PlayMusic(_music.get(), Forever);
    }

    void PlayEffect(std::string_view clip, std::string_view bytes) {
        Effect& effect = _effects[std::string(clip)];
        // Decoded at first use and kept, so later calls do not decode the clip again.
        if (!effect.Samples) effect.Samples.reset(Mix_LoadWAV_RW(AsStream(bytes), SDL_TRUE));
        if (!effect.Samples) throw Undecodable(clip);
        const Uint64 now = SDL_GetTicks64();
        // A clip played at 1000 ms is dropped at 1039 and plays again at 1040; dropped calls do
        // not extend the wait.
        if (now < effect.PlayableFrom) return;
        effect.PlayableFrom = now + RetriggerMilliseconds;
        Mix_PlayChannel(AllVoices, effect.Samples.get(), 0);
    }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> Samples{nullptr, Mix_FreeChunk};
        Uint64 PlayableFrom = 0;
    };

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic};
    std::map<std::string, Effect> _effects;
};

Mixer::Mixer(Output output) : _device(output == Output::DefaultDevice ? Device::Open() : nullptr) {}

// Defined where Device is complete, which deleting it requires.
Mixer::~Mixer() = default;

void Mixer::PlayMusic(std::string_view clip) {
    const std::string_view bytes = assets::Read(clip);
    if (_device) _device->PlayMusic(clip, bytes);
    _music = clip;
}

void Mixer::PlayEffect(std::string_view clip) {
    const std::string_view bytes = assets::Read(clip);
    if (_device) _device->PlayEffect(clip, bytes);
    // Records the request even if there is no device or the device dropped it as too early; a clip
    // that cannot be decoded throws before this.
    _recentEffects.emplace_back(clip);
    if (_recentEffects.size() > RememberedEffects) _recentEffects.pop_front();
}

void Mixer::SetVolume(Group group, float decibels) {
    _decibels[static_cast<size_t>(group)] = std::clamp(decibels, SilentDecibels, 0.0F);
    ApplyVolumes();
}

void Mixer::SetMuted(bool muted) {
    _muted = muted;
    ApplyVolumes();
}

void Mixer::SetPaused(bool paused) {
    if (!_device) return;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(AllVoices);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(AllVoices);
    }
}

float Mixer::Gain(Group group) const {
    // Turns decibels into amplitude: -20 dB gives 0.1, which ApplyVolumes scales to 12.8 of 128
    // and cuts to 12.
    return _muted ? 0 : std::pow(10.0F, Volume(group) / 20);
}

void Mixer::ApplyVolumes() {
    if (!_device) return;
    Mix_VolumeMusic(static_cast<int>(Gain(Group::Music) * MIX_MAX_VOLUME));
    Mix_Volume(AllVoices, static_cast<int>(Gain(Group::Effects) * MIX_MAX_VOLUME));
}

}  // namespace homeroom::audio
