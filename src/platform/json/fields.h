#pragma once

#include <string_view>

/// Names the fields of a record once, for reading and writing. A field's name is its key; inherited fields may be
/// listed too. This header is all that a record needs: only code that converts includes "platform/json/mapping.h".
///
///     struct CashSavegame {
///         double Cash = 0;
///         std::optional<std::string> Note;
///         JSON_FIELDS(Cash, Note);
///     };
#define JSON_FIELDS(...) JSON_FIELDS_AS(#__VA_ARGS__, __VA_ARGS__)

/// The same for a format whose keys are not our field names: `JSON_FIELDS_AS("url, game_id", Url, GameId);`
#define JSON_FIELDS_AS(keys, ...)                   \
    template <class Visitor>                        \
    void VisitJsonFields(Visitor&& visitor) {       \
        visitor(__VA_ARGS__);                       \
    }                                               \
    template <class Visitor>                        \
    void VisitJsonFields(Visitor&& visitor) const { \
        visitor(__VA_ARGS__);                       \
    }                                               \
    static constexpr std::string_view JsonKeys = keys

/// In a record: every field that is itself a record has to be present and not null.
#define JSON_REQUIRE_RECORDS static constexpr bool JsonRequiresRecords = true

namespace homeroom::json {

class Value;

/// For a record's `void Validate() const`, which runs after the record was read. The error gains the record's place.
void Require(bool condition, std::string_view rule);

}  // namespace homeroom::json
