#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/errors.h"
#include "platform/json/fields.h"

namespace homeroom {

template <class TKey>
struct SpriteMap {
    TKey StatType{};
    /// A picture's source, such as an icon's name.
    std::string Sprite;
    JSON_FIELDS(StatType, Sprite);
};

/// A configured picture for each value of an enumeration.
template <class TKey>
class SpriteConfig {
public:
    std::vector<SpriteMap<TKey>> EffectSprites;
    JSON_FIELDS(EffectSprites);

    /// Built on first use and kept. Throws if a key is listed twice.
    const std::map<TKey, std::string>& Sprites() const {
        if (_sprites) return *_sprites;
        std::map<TKey, std::string> sprites;
        for (const auto& [key, sprite] : EffectSprites) {
            if (!sprites.emplace(key, sprite).second) throw ArgumentException("A key has two sprites");
        }
        return _sprites.emplace(std::move(sprites));
    }

    const std::string& GetSprite(TKey type) const {
        const auto found = Sprites().find(type);
        if (found == Sprites().end()) throw KeyNotFoundException("The key has no sprite");
        return found->second;
    }

private:
    mutable std::optional<std::map<TKey, std::string>> _sprites;
};

}  // namespace homeroom
