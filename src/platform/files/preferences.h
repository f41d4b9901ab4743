#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/json/value.h"

namespace homeroom::files {

class FileStore;
struct StoredValues;

/// The device's key-value store, kept in "preferences.json". A key that holds another kind reads as absent.
class Preferences {
public:
    static constexpr const char* FileName = "preferences.json";
    /// Holds the same text, written just after.
    static constexpr const char* BackupFileName = "preferences_bkp.json";
    /// How long a file found cut short at start waits to be read again: longer than a network client keeps the size
    /// of a file that another machine has just rewritten (a second, for most), before which it reads only that far.
    static constexpr std::chrono::milliseconds ReadAgainAfter{2000};

    /// A damaged file, or one that cannot be read, is logged and kept aside, and its backup takes its place; one whose
    /// bytes do not parse is read again first, once `readAgainAfter` has passed, for which the caller waits and the
    /// writer does not (see `FileStore::RunAndWaitAfter`). What the start puts
    /// right in the files (a backup written again, the backup's values in the main file's place) is written by the
    /// first `Save`. In a folder that another running game holds, which this run waits for (`isWaiting`), they are
    /// read and nothing is written or kept aside: what this run sets meanwhile waits for `SetWhileWaiting`.
    explicit Preferences(FileStore& files, std::chrono::milliseconds readAgainAfter = ReadAgainAfter,
                         bool isWaiting = false);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    /// Saves.
    ~Preferences();

    bool HasKey(std::string_view key) const { return _values.Contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::optional<std::string> FindString(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void DeleteKey(std::string_view key);

    /// Queues at once, in the background, a write of each file that does not hold the values as they are now, if the
    /// folder answered at start. A write queued that has not begun gives way to the next one of its file, so that the
    /// many settings of a start cost few writes. A file that could not be read is moved aside whole first, never
    /// written over.
    void Save();
    /// Whether the folder answered nothing while the preferences were read at start: they are as if new, and are
    /// never saved.
    bool IsUnanswered() const { return _isUnanswered; }
    /// Whether the preferences could not be read at start, for the folder did not answer, so that they are never saved
    /// in this run.
    bool IsUnread() const { return _isUnread; }
    /// Writes the values last saved or read once more, for a data folder that has lost them. Safe on any thread.
    void WriteAgain();
    /// What this run has set while it waited for the folder, as it stands now, which nothing has written.
    json::Value SetWhileWaiting() const;
    /// Sets each of the values that these preferences do not hold, as at a takeover of the folder the values that the
    /// waiting run set and the folder's own preferences lack, and saves.
    void SetWhereMissing(const json::Value& values);

private:
    void Set(std::string_view key, json::Value value);
    /// Starts as if new, and never writes: the folder did not answer as `file` was read.
    void Unread(const StoredValues& file);
    /// A failure is logged, and the next `Save` writes that file again.
    void WriteInBackground(size_t file, std::string text);

    FileStore& _files;
    /// Read on the main thread by the handlers of the writes, which may report after these preferences have ended.
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
    json::Value _values = json::Object{};
    std::atomic<bool> _hasChanged = false;
    /// Whether each file, the main one and the backup, may not hold what `_storedText` does: a backup found otherwise
    /// at start, a write that failed.
    std::array<bool, 2> _isStale{};
    bool _isUnread = false;
    /// Another running game holds the folder: nothing is written, and the keys set meanwhile are kept.
    bool _isWaiting = false;
    std::set<std::string, std::less<>> _setWhileWaiting;
    bool _isUnanswered = false;
    /// What the files hold, as far as the game knows, once it has written them or read them whole; guarded, as
    /// `WriteAgain` reads it from another thread.
    std::mutex _storedMutex;
    std::optional<std::string> _storedText;
};

}  // namespace homeroom::files
