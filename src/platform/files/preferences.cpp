#include "platform/files/preferences.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "platform/base/error_log.h"
#include "platform/files/file_store.h"

namespace homeroom::files {

/// A file of preferences as it was found.
struct StoredValues {
    /// One that cannot be read is there as a damaged one is, and is kept aside whole the same way.
    FoundFile File;
    std::optional<json::Value> Values;
    /// The folder answered nothing while it was read.
    bool IsUnanswered = false;

    bool IsThere() const { return File.IsThere(); }
};

namespace {

/// How many times a file is read at most, as long as each read finds other bytes that do not parse.
constexpr int MaxReads = 3;

constexpr std::array<const char*, 2> FileNames{Preferences::FileName, Preferences::BackupFileName};

std::optional<json::Value> Parse(const std::string& bytes, std::string& damage) {
    try {
        return json::Value(json::Parse(bytes).AsObject());
    } catch (const Exception& error) {
        damage = error.Message();
        return std::nullopt;
    }
}

/// Reads the file on the writer's thread once `after` has passed: the writer goes on with the rest of its work
/// meanwhile, and a wait shorter than the folder's silence is no silence of the folder.
FoundFile FindLater(FileStore& files, const std::string& name, std::chrono::milliseconds after) {
    auto found = std::make_shared<FoundFile>();
    files.RunAndWaitAfter(after, [name, found](IFileSystem& fileSystem) { *found = Find(fileSystem, name); });
    return std::move(*found);
}

StoredValues Read(FileStore& files, const std::string& name, std::chrono::milliseconds readAgainAfter) {
    StoredValues stored;
    std::string damage;
    try {
        stored.File = files.Find(name);
        if (stored.File.Bytes) stored.Values = Parse(*stored.File.Bytes, damage);
        // Bytes that do not parse may be a read cut short: a network client that still holds the size that the file
        // had before another machine rewrote it reads it only that far, or as far as that machine has written. Read
        // once the client has let that size go, the file goes to its end; only the same bytes twice are damaged.
        for (int read = 1; read < MaxReads && stored.File.Bytes && !stored.Values; ++read) {
            FoundFile again = FindLater(files, name, readAgainAfter);
            // Gone meanwhile, it is still judged by what was there: its backup, if whole, takes its place.
            if (!again.IsThere() || again.Bytes == stored.File.Bytes) break;
            stored.File = std::move(again);
            damage.clear();
            if (stored.File.Bytes) stored.Values = Parse(*stored.File.Bytes, damage);
        }
    } catch (const FileException& error) {
        // Such as one of another user's, or a folder at its name: nothing says that its bytes are damaged.
        stored.File = {std::nullopt, std::current_exception()};
        stored.Values.reset();
        stored.IsUnanswered = dynamic_cast<const FilesNotAnsweringException*>(&error) != nullptr;
        error_log::Write(fmt::format("{} cannot be read: {}", name, error.Message()));
        return stored;
    }
    if (stored.File.Unreadable) damage = MessageOf(stored.File.Unreadable);
    if (!damage.empty()) error_log::Write(fmt::format("{} is damaged: {}", name, damage));
    return stored;
}

/// One that cannot be moved aside now is moved before anything is written in its place, and holds those writes
/// until then. In a folder that this run waits for, the folder's own game keeps its files.
void KeepAside(FileStore& files, const std::string& name, const StoredValues& stored, bool isWaiting) {
    if (!isWaiting) error_log::Guarded([&] { files.KeepAside(name, stored.File); });
}

}  // namespace

Preferences::Preferences(FileStore& files, std::chrono::milliseconds readAgainAfter, bool isWaiting)
    : _files(files), _isWaiting(isWaiting) {
    // As for the savegame: a damaged file, or one that cannot be read, is kept aside and the backup takes its place;
    // without a file of preferences, the backup belongs to someone who removed them, and is kept aside too.
    const StoredValues main = Read(files, FileName, readAgainAfter);
    if (main.IsUnanswered) {
        Unread(main);
        return;
    }
    if (main.Values) {
        _values = *main.Values;
        _storedText = main.File.Bytes;
        // Otherwise the backup would be of no help on the day the main file is damaged.
        const StoredValues backup = Read(files, BackupFileName, readAgainAfter);
        if (backup.IsUnanswered) {
            Unread(backup);
            return;
        }
        if (backup.File.Bytes == main.File.Bytes) return;
        if (!backup.Values) KeepAside(files, BackupFileName, backup, _isWaiting);
        // With the first save, and whatever the start changes.
        _isStale[1] = true;
        return;
    }
    const StoredValues backup = Read(files, BackupFileName, readAgainAfter);
    if (backup.IsUnanswered) {
        Unread(backup);
        return;
    }
    if (main.IsThere()) KeepAside(files, FileName, main, _isWaiting);
    if (main.IsThere() && backup.Values) {
        _values = *backup.Values;
        _hasChanged = true;
        return;
    }
    if (backup.IsThere()) KeepAside(files, BackupFileName, backup, _isWaiting);
    if (main.IsThere()) error_log::Write(fmt::format("Starting without {}.", FileName));
}

Preferences::~Preferences() {
    Save();
    _files.Flush();
    // A write that the folder still holds reports after these preferences have gone.
    *_isAlive = false;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const json::Value* value = _values.Find(key);
    return value && value->IsInteger() && std::in_range<int>(value->AsInt64()) ? value->AsInt() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return FindString(key).value_or(std::string(fallback));
}

std::optional<std::string> Preferences::FindString(std::string_view key) const {
    const json::Value* value = _values.Find(key);
    return value && value->IsString() ? std::optional(value->AsString()) : std::nullopt;
}

void Preferences::DeleteKey(std::string_view key) {
    if (!_values.Remove(key)) return;
    _hasChanged = true;
    if (_isWaiting) _setWhileWaiting.emplace(key);
}

void Preferences::Unread(const StoredValues& file) {
    _isUnread = true;
    _isUnanswered = file.IsUnanswered;
    error_log::Write(
        fmt::format("The preferences are not saved in this run, so that {} and {}, which could not be read, "
                    "are not written over.",
                    FileName, BackupFileName));
}

void Preferences::Save() {
    if (_isUnread || _isWaiting) return;
    std::optional<std::string> text;
    if (_hasChanged.exchange(false)) text = _values.ToIndentedString();
    const std::scoped_lock lock(_storedMutex);
    // Values set and set back change nothing in the files.
    const bool isChanged = text && text != _storedText;
    if (isChanged) _storedText = std::move(text);
    if (!_storedText) return;
    // The backup is written the same way, just after: whatever damages one file, the other holds the same values.
    for (size_t file = 0; file < FileNames.size(); ++file) {
        if (std::exchange(_isStale[file], false) || isChanged) WriteInBackground(file, *_storedText);
    }
}

void Preferences::WriteAgain() {
    // Under the lock, so that no older text can be queued after a newer one.
    const std::scoped_lock lock(_storedMutex);
    if (_isUnread || _isWaiting || !_storedText) return;
    for (size_t file = 0; file < FileNames.size(); ++file) {
        WriteInBackground(file, *_storedText);
    }
}

void Preferences::WriteInBackground(size_t file, std::string text) {
    _files.WriteInBackground(FileNames.at(file), std::move(text), [this, file, isAlive = _isAlive](const Error& error) {
        if (*isAlive) _isStale.at(file) = true;
        error_log::Write(error);
    });
}

void Preferences::Set(std::string_view key, json::Value value) {
    if (const json::Value* stored = _values.Find(key); stored && *stored == value) return;
    _values.Set(key, std::move(value));
    _hasChanged = true;
    if (_isWaiting) _setWhileWaiting.emplace(key);
}

json::Value Preferences::SetWhileWaiting() const {
    json::Object set;
    for (const std::string& key : _setWhileWaiting) {
        if (const json::Value* value = _values.Find(key)) set.push_back({key, *value});
    }
    return set;
}

void Preferences::SetWhereMissing(const json::Value& values) {
    for (const json::Member& member : values.AsObject()) {
        if (!HasKey(member.Key)) Set(member.Key, member.Value);
    }
    Save();
}

}  // namespace homeroom::files
