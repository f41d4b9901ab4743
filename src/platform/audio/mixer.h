#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace homeroom::audio {

enum class Group { Music, Effects };

enum class Output { None, DefaultDevice };

/// Plays one looping music track and overlapping effects. Clips are asset paths: "audio/music.ogg".
/// Without a sound device it behaves the same and stays silent.
class Mixer {
public:
    static constexpr float SilentDecibels = -80;

    explicit Mixer(Output output = Output::None);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool HasDevice() const { return _device != nullptr; }

    /// Both throw `ContentException` for a clip that is missing or cannot be decoded.
    void PlayMusic(std::string_view clip);
    void PlayEffect(std::string_view clip);

    /// In decibels: 0 leaves the clips as they are.
    float Volume(Group group) const { return _decibels[static_cast<size_t>(group)]; }
    void SetVolume(Group group, float decibels);

    /// Silences both groups and leaves their volumes alone.
    bool Muted() const { return _muted; }
    void SetMuted(bool muted);

    /// Holds everything where it is, for as long as the application is paused.
    void SetPaused(bool paused);

    /// The clip that loops, or empty.
    const std::string& Music() const { return _music; }
    /// The latest effects, oldest first, whether or not they could be heard.
    const std::deque<std::string>& RecentEffects() const { return _recentEffects; }

private:
    class Device;

    float Gain(Group group) const;
    void ApplyVolumes();

    std::unique_ptr<Device> _device;
    std::array<float, 2> _decibels{};
    bool _muted = false;
    std::string _music;
    std::deque<std::string> _recentEffects;
};

}  // namespace homeroom::audio
