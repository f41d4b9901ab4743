/*
 * Reads the sound table from its JSON asset, checks it and looks clips up by id.
 */
#include "ui/audio/audio_config.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/assets.h"
#include "platform/json/content.h"

namespace homeroom {
namespace {

void RequireClip(const std::string& clip) {
    json::Require(assets::Exists(clip), fmt::format("there is no clip \"{}\"", clip));
}

}  // namespace

AudioConfig AudioConfig::Load() {
    return json::LoadAsset<AudioConfig>("config/audio.json");
}

void AudioConfig::Validate() const {
    RequireClip(Music);
    for (const auto& [id, clip] : SoundEffects) {
        RequireClip(clip);
        // Counts over the whole list, the entry itself included: a unique id gives 1, and one
        // listed twice gives 2 and fails.
        json::Require(std::ranges::count(SoundEffects, id, &SoundEffectMapping::Id) == 1,
                      fmt::format("{} is listed twice", ToString(id)));
    }
}

const std::string& AudioConfig::GetSoundEffect(SoundEffectId id) const {
    // Takes the first match, which is the only one in a validated config. The returned reference
    // points into `SoundEffects`, so it lasts only while that list is unchanged.
    const auto mapping = std::ranges::find(SoundEffects, id, &SoundEffectMapping::Id);
    if (mapping == SoundEffects.end()) {
        throw KeyNotFoundException(fmt::format("No sound effect audio clip with Id: {}", ToString(id)));
    }
    return mapping->AudioClip;
}

}  // namespace homeroom
