#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/json/value.h"

namespace homeroom {

class ISavegame;

/// A savegame's root as it was stored, before any migration.
struct StoredSavegame {
    /// The envelope's version, which decides the migrations.
    int Version = 0;
    json::Value Root;
};

/// The text of the savegame files and of the cloud copy. docs/savegame.md describes it.
namespace SavegameFormat {

inline constexpr const char* Filename = "savegame.json";
inline constexpr const char* BackupFileName = "savegame_bkp.json";

/// The root as it is, without an envelope.
std::string ToJson(const ISavegame& savegame);

/// The envelope around the compressed root.
std::string ToStorable(const ISavegame& savegame);

/// Takes a snapshot now, and leaves the costly rest of `ToStorable` to the returned function, which may run on any
/// thread.
std::function<std::string()> ToStorableLater(const ISavegame& savegame);

/// Takes an envelope or a plain root. Throws `LoadError`, also for a version above the current one.
StoredSavegame FromStorable(std::string_view text);

/// Base64 of the text's length, in four little-endian bytes, and its gzip stream.
std::string Compress(std::string_view text);

/// Throws `FormatException`.
std::string Decompress(std::string_view encoded);

}  // namespace SavegameFormat
}  // namespace homeroom
