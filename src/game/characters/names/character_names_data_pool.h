#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/characters/names/character_personality.h"

namespace homeroom {

/// Derives names from ids, the same every time.
class ICharacterNamesDataPool {
public:
    virtual ~ICharacterNamesDataPool() = default;

    /// `name` is a first and a last name.
    virtual void Add(std::string_view name, CharacterGender gender) = 0;
    /// A student's name.
    virtual std::string NameById(Guid id) const = 0;
    virtual std::string GenerateName(Guid id, CharacterGender genderId) const = 0;
};

struct CharacterNamesDataPoolDeps {
    ICharacterPersonalityCollection& _personalities;
};

class CharacterNamesDataPool final : public ICharacterNamesDataPool, private CharacterNamesDataPoolDeps {
public:
    using Deps = CharacterNamesDataPoolDeps;
    explicit CharacterNamesDataPool(Deps deps) : Deps(deps) {}

    void Add(std::string_view name, CharacterGender gender) override;
    std::string NameById(Guid id) const override;
    std::string GenerateName(Guid id, CharacterGender genderId) const override;

private:
    std::vector<std::string> _maleFirstNames;
    std::vector<std::string> _femaleFirstNames;
    std::vector<std::string> _lastNames;
};

/// Fills the pool from tables/CharacterName.csv.
class CharacterNamesDataImporter {
public:
    struct Deps {
        ICharacterNamesDataPool& _pool;
    };
    explicit CharacterNamesDataImporter(Deps deps);
};

}  // namespace homeroom
