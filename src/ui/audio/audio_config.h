#pragma once

#include <string>
#include <vector>

#include "platform/json/fields.h"
#include "ui/audio/sound_effect_service.h"

namespace homeroom {

struct SoundEffectMapping {
    SoundEffectId Id = SoundEffectId::None;
    std::string AudioClip;
    JSON_FIELDS(Id, AudioClip);
};

/// Which file under assets/ each sound comes from.
struct AudioConfig {
    std::string Music;
    std::vector<SoundEffectMapping> SoundEffects;
    JSON_FIELDS(Music, SoundEffects);

    static AudioConfig Load();
    void Validate() const;

    /// Throws `KeyNotFoundException`.
    const std::string& GetSoundEffect(SoundEffectId id) const;
};

}  // namespace homeroom
