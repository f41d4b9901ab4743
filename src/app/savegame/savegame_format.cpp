/*
 * Converts a savegame to the text that is stored and back. Writing wraps the root in an envelope
 * that repeats its id, version and metadata in the open and carries the whole root as compressed
 * text. Reading parses the envelope, unpacks the root and compares both versions, and refuses a
 * file that is damaged or comes from a later build. The result may still be of an older version;
 * bringing it forward is left to the migrations.
 */
#include "app/savegame/savegame_format.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "app/savegame/load_error.h"
#include "app/savegame/savegame.h"
#include "platform/files/encoding.h"
#include "platform/text/strings.h"

namespace homeroom::SavegameFormat {
namespace {

// The compressed block starts with the text's length, lowest byte first: 300 is written as 2C 01
// 00 00.
constexpr size_t LengthBytes = 4;
// A late game is a few dozen kilobytes.
constexpr size_t MaxRootLength = 8 << 20;

json::Value ParseObject(std::string_view text) {
    json::Value document = json::Parse(text);
    json::Require(document.IsObject(), "the text is not an object");
    return document;
}

// Call this only from within a catch block: std::current_exception takes the error being handled
// as the cause and would be null elsewhere.
[[noreturn]] void ThrowParsingError(std::string_view text) {
    throw LoadError(LoadErrorReason::JsonParsing, "Error when parsing JSON string: ", std::current_exception(), text);
}

json::Value ParseDocument(std::string_view text) {
    try {
        return ParseObject(text);
    } catch (const FormatException&) {
        ThrowParsingError(text);
    }
}

// Accepts a number or a number as text, so 17 and "17" both give 17. Zero stands for no version,
// and so does text that is not a number. The cause stays empty in these cases and is set only when
// reading the value threw.
int ReadVersion(const json::Value& document) {
    Error cause;
    try {
        if (const json::Value* stored = document.Find("Version")) {
            const int version = stored->IsString() ? text::ParseInt(stored->AsString()).value_or(0) : stored->AsInt();
            if (version != 0) return version;
        }
    } catch (const FormatException&) {
        cause = std::current_exception();
    }
    throw LoadError(LoadErrorReason::NoVersion, "The JObject did not contain any version information: ", cause,
                    document.ToIndentedString());
}

std::string Pack(const json::Value& root) {
    const json::Value envelope = json::Object{{"Id", root["Id"]},
                                              {"Version", root["Version"]},
                                              {"MetaDataSavegame", root["Data"]["MetaDataSavegame"]},
                                              {"Data", Compress(root.ToString())}};
    return envelope.ToString();
}

json::Value Unpack(json::Value document, std::string_view text) {
    try {
        const json::Value& data = document["Data"];
        // "Data" as a string is the packed form and holds a whole root. Otherwise the document is
        // itself the root, stored without compression.
        json::Value root = data.IsString() ? ParseObject(Decompress(data.AsString())) : std::move(document);
        json::Require(root["Data"].IsObject(), "\"Data\" is not an object");
        return root;
    } catch (const FormatException&) {
        ThrowParsingError(text);
    }
}

}  // namespace

std::string ToJson(const ISavegame& savegame) {
    return savegame.ToJson().ToString();
}

std::string ToStorable(const ISavegame& savegame) {
    return Pack(savegame.ToJson());
}

// Takes the JSON at once and leaves compressing to the call of the returned function. What is
// written is thus the state at this moment, and the function does not refer to the savegame.
std::function<std::string()> ToStorableLater(const ISavegame& savegame) {
    return [root = savegame.ToJson()] { return Pack(root); };
}

StoredSavegame FromStorable(std::string_view text) {
    json::Value document = ParseDocument(text);
    const int version = ReadVersion(document);
    std::optional<json::Value> root;
    try {
        root = Unpack(std::move(document), text);
    } catch (const LoadError&) {
        // A later build may pack its data otherwise, so only a newer file is spared for not unpacking.
        if (version <= CurrentSavegameVersion) throw;
    }
    // The envelope's version lies outside the checksum: where its root disagrees, one of the two is damaged, unless the
    // root itself comes from a later build.
    const int rootVersion = root ? ReadVersion(*root) : version;
    // With 17 as the current version, an envelope of 18 whose data does not unpack is too new, and
    // so is an envelope of 15 around a root of 18. An envelope of 18 around a root of 16 is a
    // contradiction and falls to the next check.
    if (rootVersion > CurrentSavegameVersion || (rootVersion == version && version > CurrentSavegameVersion)) {
        throw LoadError(LoadErrorReason::SavegameVersionTooHigh,
                        fmt::format("Savegame version {} is too high to migrate. Max version: {}.",
                                    std::max(version, rootVersion), CurrentSavegameVersion),
                        text);
    }
    if (rootVersion != version) {
        throw LoadError(LoadErrorReason::JsonParsing,
                        fmt::format("The envelope says version {}, and its data version {}.", version, rootVersion),
                        text);
    }
    // A version stored as text reads as its number.
    root->Set("Version", version);
    return {version, std::move(*root)};
}

std::string Compress(std::string_view text) {
    std::string block;
    for (size_t index = 0; index < LengthBytes; ++index) {
        block += static_cast<char>(text.size() >> (8 * index));
    }
    return base64::Encode(block + gzip::Compress(text));
}

std::string Decompress(std::string_view encoded) {
    const std::string block = base64::Decode(encoded);
    if (block.size() < LengthBytes) throw FormatException("The length of the data is missing.");
    size_t length = 0;
    for (size_t index = 0; index < LengthBytes; ++index) {
        // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended and set
        // all the higher bits of the length.
        length |= size_t{static_cast<unsigned char>(block[index])} << (8 * index);
    }
    // Checked before decompressing, so that a damaged length cannot ask for a huge buffer. Up to
    // 8,388,608 bytes are accepted.
    if (length > MaxRootLength) throw FormatException(fmt::format("The data claims to be {} bytes long.", length));
    std::string text = gzip::Decompress(std::string_view(block).substr(LengthBytes), length);
    if (text.size() != length) throw FormatException("The data is shorter than it claims to be.");
    return text;
}

}  // namespace homeroom::SavegameFormat
