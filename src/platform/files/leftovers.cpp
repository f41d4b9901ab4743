#include "platform/files/leftovers.h"

#include <algorithm>
#include <initializer_list>

#include <sys/stat.h>

#include "platform/files/guarded_replace.h"
#include "platform/files/preferences.h"
#include "platform/json/value.h"

namespace homeroom::files {
namespace {

/// The file under the name, or nothing where there is none or it cannot be read.
std::optional<std::string> ReadIfItCan(const FolderReader& read, const std::string& name) {
    try {
        return read(name);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

bool IsPreferencesFile(std::string_view name) {
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{Preferences::FileName, Preferences::BackupFileName},
        [name](std::string_view own) { return name == own || IsKeptNameOf(own, name); });
}

/// The same preferences as one of the game's files holds, as its text or a part of it from its start, or as the values
/// that the text holds however it is written.
bool HoldsOwnPreferences(const FolderReader& read, std::string_view bytes) {
    for (const char* name : {Preferences::FileName, Preferences::BackupFileName}) {
        const std::optional<std::string> own = ReadIfItCan(read, name);
        if (!own) continue;
        if (own->starts_with(bytes)) return true;
        try {
            if (json::Parse(bytes) == json::Parse(*own)) return true;
        } catch (const Exception&) {
            // Not the same values.
        }
    }
    return false;
}

bool HoldsOnlyOwn(IFileSystem& disk, const std::string& name, std::string_view bytes, const LeftoverCheck& isOwn) {
    if (bytes.empty()) return true;
    const FolderReader read = [&disk](const std::string& file) { return disk.Read(file); };
    if (const std::optional<std::string> own = ReadIfItCan(read, name); own && own->starts_with(bytes)) return true;
    if (IsPreferencesFile(name) && HoldsOwnPreferences(read, bytes)) return true;
    return isOwn && isOwn(read, bytes);
}

}  // namespace

std::optional<std::string> OwnFileOfLeftover(std::string_view leftover, const std::vector<std::string>& own) {
    std::optional<std::string> name = TemporaryNameFor(leftover);
    if (!name) return std::nullopt;
    const bool isOwn =
        std::ranges::any_of(own, [&](const std::string& file) { return *name == file || IsKeptNameOf(file, *name); });
    return isOwn ? name : std::nullopt;
}

void ClearLeftover(IFileSystem& disk, const std::string& folder, const std::string& leftover, const std::string& name,
                   const LeftoverCheck& isOwn) {
    struct stat status{};
    const int found = lstat((folder + '/' + leftover).c_str(), &status);
    HeardFromFolder();
    if (found != 0 || S_ISDIR(status.st_mode)) return;
    if (!S_ISREG(status.st_mode)) {
        disk.Remove(leftover);
        return;
    }
    // A file that shares its bytes with another is judged as any other: they may be all that is left of a stranger.
    std::optional<std::string> bytes;
    try {
        bytes = disk.Read(leftover);
    } catch (const FileException&) {
        // One that cannot be read moves aside whole.
    }
    if (bytes && HoldsOnlyOwn(disk, name, *bytes, isOwn)) {
        disk.Remove(leftover);
    } else {
        MoveToKeptName(disk, leftover, name);
        disk.SyncFolder();
    }
}

}  // namespace homeroom::files
