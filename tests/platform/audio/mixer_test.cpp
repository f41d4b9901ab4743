/*
 * Checks the mixer with and without an audio device, choosing between them through the SDL driver
 * variable. Either way a clip that cannot be played must raise ContentException.
 */
#include "platform/audio/mixer.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/base/assets.h"
#include "platform/base/errors.h"

namespace homeroom::audio {
namespace {

constexpr std::string_view Music = "audio/music.ogg";
constexpr std::string_view Click = "audio/button_default.ogg";

class MixerTest : public testing::Test {
protected:
    ~MixerTest() override { unsetenv("SDL_AUDIODRIVER"); }

    static Mixer OpenWithDriver(const char* driver) {
        // The variable has to be set before the mixer is built; the destructor clears it so that
        // the choice does not reach later tests.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return Mixer(Output::DefaultDevice);
    }
};

TEST_F(MixerTest, WithoutADeviceItCarriesOnInSilence) {
    Mixer mixer = OpenWithDriver("none-such");
    EXPECT_FALSE(mixer.HasDevice());
    mixer.SetVolume(Group::Music, -6);
    mixer.SetPaused(true);
    mixer.PlayMusic(Music);
    mixer.PlayEffect(Click);
    EXPECT_THROW(mixer.PlayEffect("audio/missing.ogg"), ContentException);
    EXPECT_EQ(mixer.Music(), Music);
    // The missing clip threw and left no entry among the recent effects.
    EXPECT_THAT(mixer.RecentEffects(), testing::ElementsAre(Click));
}

TEST_F(MixerTest, ADeviceDecodesEveryClip) {
    Mixer mixer = OpenWithDriver("dummy");
    ASSERT_TRUE(mixer.HasDevice());
    for (const std::string& clip : assets::List("audio")) {
        // Music has its own call, so every listed clip goes through the one meant for it.
        EXPECT_NO_THROW(clip == Music ? mixer.PlayMusic(clip) : mixer.PlayEffect(clip)) << clip;
    }
    EXPECT_THROW(mixer.PlayEffect("icons/coin.svg"), ContentException);
}

}  // namespace
}  // namespace homeroom::audio
