#pragma once

#include "platform/base/enum_names.h"

namespace homeroom {

namespace audio {
class Mixer;
}
struct AudioConfig;

enum class SoundEffectId {
    None = 0,
    ButtonDefault = 1,
    ButtonClose = 2,
    CashSpent = 3,
    CashGain = 4,
    RewardPopup = 5,
    FinishedConstruction = 6,
    ButtonDisabled = 7,
};
ENUM_NAMES(SoundEffectId, None, ButtonDefault, ButtonClose, CashSpent, CashGain, RewardPopup, FinishedConstruction,
           ButtonDisabled);

class ISoundEffectService {
public:
    virtual ~ISoundEffectService() = default;
    /// On top of whatever is playing.
    virtual void Play(SoundEffectId id) = 0;
};

struct SoundEffectServiceDeps {
    const AudioConfig& _config;
    audio::Mixer& _mixer;
};

class SoundEffectService final : public ISoundEffectService, private SoundEffectServiceDeps {
public:
    using Deps = SoundEffectServiceDeps;
    explicit SoundEffectService(Deps deps);
    SoundEffectService(const SoundEffectService&) = delete;
    SoundEffectService& operator=(const SoundEffectService&) = delete;
    ~SoundEffectService() override;

    void Play(SoundEffectId id) override;

    /// For buttons, which no container makes. Plays through the newest service, or not at all if there is none.
    static void PlayGlobal(SoundEffectId id);
};

}  // namespace homeroom
