/*
 * Checks the sound switches, muting, the playing of effects and the validation of the audio
 * config. Each `AudioRun` wires a new container, mixer and preferences around a disk that the
 * fixture owns. Two runs in one test therefore act like a game that is closed and started again,
 * with the disk as their link.
 */
#include "app/preferences/player_prefs.h"
#include "platform/audio/mixer.h"
#include "platform/di/container.h"
#include "platform/files/file_store.h"
#include "platform/files/preferences.h"
#include "support/loop_test.h"
#include "support/memory_file_system.h"
#include "ui/audio/audio_config.h"
#include "ui/audio/audio_installer.h"
#include "ui/audio/audio_service.h"

namespace homeroom {
namespace {

using audio::Group;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// One run of the game, as far as sound goes.
struct AudioRun {
    explicit AudioRun(files::IFileSystem& disk) : Files(disk) {
        Scope.BindInstance(Preferences);
        Scope.BindInstance(Mixer);
        Scope.Bind<PlayerPrefsService>().As<IPlayerPrefs>();
        InstallAudio(Scope);
        Scope.Start();
    }

    IAudioService& Audio() { return Scope.Resolve<IAudioService>(); }

    // The order matters: `Preferences` needs `Files` to be there, and `Scope`, declared last, is
    // destroyed before the objects that were bound into it.
    files::FileStore Files;
    files::Preferences Preferences{Files};
    audio::Mixer Mixer;
    di::Container Scope;
};

class AudioTest : public LoopTest {
protected:
    MemoryFileSystem _disk;
};

// The inner block ends the first run, so the second can know of the switch only through `_disk`.
// Here 0 is the volume of a group that is on and -80 of one that is off; the music's clip stays
// set all the same.
TEST_F(AudioTest, TheSwitchesSurviveARestartAndTheMusicPlaysOnSilently) {
    {
        AudioRun first(_disk);
        EXPECT_EQ(first.Mixer.Volume(Group::Music), 0);
        first.Audio().SetMusicEnabled(false);
        EXPECT_EQ(first.Mixer.Volume(Group::Music), -80);
    }
    AudioRun second(_disk);
    EXPECT_FALSE(second.Audio().MusicEnabled());
    EXPECT_EQ(second.Mixer.Volume(Group::Music), -80);
    EXPECT_EQ(second.Mixer.Volume(Group::Effects), 0);
    EXPECT_EQ(second.Mixer.Music(), "audio/music.ogg");
}

TEST_F(AudioTest, MutingEverythingLeavesTheSwitchesAlone) {
    AudioRun run(_disk);
    // Switched off before the muting, so that the last check can tell a kept switch (-80) from one
    // that unmuting turned on again (0).
    run.Audio().SetSoundEnabled(false);
    run.Audio().SetMuteAll(true);
    EXPECT_TRUE(run.Mixer.Muted());
    EXPECT_TRUE(run.Audio().MusicEnabled());
    run.Audio().SetMuteAll(false);
    EXPECT_EQ(run.Mixer.Volume(Group::Effects), -80);
}

TEST_F(AudioTest, EveryEffectButNonePlaysAClipWhileTheServiceLives) {
    {
        const AudioRun run(_disk);
        std::ranges::for_each(enums::Values<SoundEffectId>(), SoundEffectService::PlayGlobal);
        const auto& played = run.Mixer.RecentEffects();
        // The set counts different clips, so two effects that share a clip would fail here too.
        EXPECT_EQ(std::set(played.begin(), played.end()).size(), enums::Values<SoundEffectId>().size() - 1);
    }
    // No run is alive by now; the call has to pass without one.
    SoundEffectService::PlayGlobal(SoundEffectId::CashGain);
}

TEST(AudioConfig, NamesAMissingOrRepeatedEffect) {
    AudioConfig config = AudioConfig::Load();
    config.SoundEffects = {{SoundEffectId::CashGain, config.Music}, {SoundEffectId::CashGain, config.Music}};
    EXPECT_THAT([&] { config.Validate(); }, ThrowsMessage<Exception>(HasSubstr("CashGain is listed twice")));
    EXPECT_THAT([&] { config.GetSoundEffect(SoundEffectId::CashSpent); },
                ThrowsMessage<KeyNotFoundException>("No sound effect audio clip with Id: CashSpent"));
}

}  // namespace
}  // namespace homeroom
