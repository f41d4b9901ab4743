/*
 * Derives a student's name from the id and gender. The importer's constructor passes the table's
 * rows to Add, which sorts their words into three lists, and GenerateName picks from these by the
 * id's hash. The contents and order of the lists therefore decide each name, and asking before
 * they are filled throws.
 */
#include "game/characters/names/character_names_data_pool.h"

#include <cstdlib>

#include "game/school_day/tables/import_entity_provider.h"
#include "platform/text/strings.h"

namespace homeroom {

/// A row of the name table. Changing the table renames every student.
struct CharacterNameEntity {
    int CharacterNameID = 0;
    std::string Name;
    CharacterGender GenderId = CharacterGender::Male;
    JSON_FIELDS(CharacterNameID, Name, GenderId);

    void Validate() const {
        json::Require(text::Split(Name, ' ').size() == 2, "Name must be a first and a last name");
        json::Require(enums::IsDefined(GenderId), "GenderId must be 0 or 1");
    }
};

namespace {

const std::string& Pick(const std::vector<std::string>& names, uint32_t hashBits) {
    if (names.empty()) throw InvalidOperationException("There are no names to choose from.");
    // Widening to 64 bits lets abs handle the lowest 32-bit value. The bits 0xFFFFFFFF become -1,
    // then 1, and pick index 1 of five names.
    const int64_t hash = static_cast<int32_t>(hashBits);
    return names[static_cast<size_t>(std::abs(hash)) % names.size()];
}

}  // namespace

void CharacterNamesDataPool::Add(std::string_view name, CharacterGender gender) {
    const auto words = text::Split(name, ' ');
    if (words.size() < 2) throw ArgumentException("A name needs two words: " + std::string(name));
    (gender == CharacterGender::Female ? _femaleFirstNames : _maleFirstNames).emplace_back(words[0]);
    // Both genders share the last names. Repeats are kept, since dropping one would change the
    // list's size and so the picks.
    _lastNames.emplace_back(words[1]);
}

std::string CharacterNamesDataPool::NameById(Guid id) const {
    return GenerateName(id, _personalities.PersonalityById(id).CharacterGender);
}

std::string CharacterNamesDataPool::GenerateName(Guid id, CharacterGender genderId) const {
    if (!enums::IsDefined(genderId)) throw ArgumentOutOfRangeException("gender");
    const auto hash = static_cast<uint32_t>(CharacterHash(id));
    // The last byte varies the last name among equal hashes, and adding 1 keeps a zero byte from
    // turning the product into 0. Hash 7 and byte 2 give 21: of ten names each, first name 7 and
    // last name 1. A larger product wraps at 32 bits.
    const auto lastByte = static_cast<uint32_t>(id.Low & 0xFF);
    return Pick(genderId == CharacterGender::Female ? _femaleFirstNames : _maleFirstNames, hash) + " " +
           Pick(_lastNames, hash * (lastByte + 1));
}

CharacterNamesDataImporter::CharacterNamesDataImporter(Deps deps) {
    for (const auto& row : ImportEntityProvider::GetEntity<CharacterNameEntity>()) {
        deps._pool.Add(row.Name, row.GenderId);
    }
}

}  // namespace homeroom
