#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"

namespace homeroom {

/// A folder in memory whose operations can be made to fail. Flush the `FileStore` before looking at it.
class MemoryFileSystem final : public files::IFileSystem {
public:
    std::map<std::string, std::string> Files;
    /// Runs before every operation, with the name of the file that it opens, or none if it opens no file; it may throw.
    std::function<void(const std::string& name)> BeforeOperation;
    /// How often each file has been read.
    std::map<std::string, int> Reads;
    /// The time that a write gives its file, in nanoseconds of the calendar; a file system whose times tick once a
    /// second has none but whole seconds.
    int64_t TimeOfWritesNs = 0;
    /// Whether writing the file needs room that a full disk lacks; a rename needs none.
    std::function<bool(const std::string& name)> IsFullFor;
    /// Whether it swaps two files at once, as a local disk does; a network file system does not.
    bool CanExchange = false;
    /// How many exchanges it has made.
    int Exchanges = 0;
    /// Whether the reads of an open file fail, as on a disk with a bad sector or where a sync client holds the file:
    /// its stamp can still be taken through the open descriptor.
    std::function<bool(const std::string& name)> ReadFails;
    /// Whether even an open of the file to read it fails, as where another client holds it locked: nothing tells its
    /// stamp but a look at its name.
    std::function<bool(const std::string& name)> OpenFails;
    /// Whether a name finds its file whatever the case of its letters, as on exFAT or FAT.
    bool FoldsCase = false;
    /// The name under which the folder's listing shows a file, where it is not the one that the game uses: as a
    /// stranger renamed it in, while a client serves the file that the game wrote under the name it uses.
    std::map<std::string, std::string> ListedAs;

    /// Fails the Nth operation from now, counting from 1. A write that fails leaves half of its bytes.
    void FailOperation(int number) { _operationsUntilFailure = number; }
    bool IsFailurePending() const { return _operationsUntilFailure > 0; }

    /// Keeps only what had been synced.
    void CutPower() {
        for (auto& [name, bytes] : Files) {
            if (_isUnsynced[name]) bytes.clear();
        }
    }

    /// Gives the file another stamp, as a tool that sets its time does.
    void Touch(const std::string& name) { _versions[name] = ++_lastVersion; }

    std::optional<std::string> Read(const std::string& name) override {
        std::optional<files::FileStamp> stamp;
        return ReadStamped(name, stamp);
    }
    /// One operation: a failure of it opens nothing.
    std::optional<std::string> ReadStamped(const std::string& name, std::optional<files::FileStamp>& stamp) override {
        stamp.reset();
        Begin(name);
        ++Reads[name];
        if (!Files.contains(name)) return std::nullopt;
        if (OpenFails && OpenFails(name)) throw files::FileException("Could not open " + name + ": Permission denied");
        stamp = Stamp(name);
        if (ReadFails && ReadFails(name)) throw files::FileException("Could not read " + name + ": I/O error");
        return Files[name];
    }
    bool Exists(const std::string& name) override {
        Begin({});
        return Files.contains(name);
    }
    std::optional<uint64_t> SizeOfFile(const std::string& name) override {
        Begin({});
        return Files.contains(name) ? std::optional<uint64_t>(Files[name].size()) : std::nullopt;
    }
    /// A file that a test puts in place has the stamp of the one before it, of the same size, as a file written over in
    /// place with its time set back would.
    std::optional<files::FileStamp> StampOf(const std::string& name) override {
        Begin({});
        if (Files.contains(name)) return Stamp(name);
        for (const auto& [held, bytes] : Files) {
            if (FoldsCase && IsSameButForCase(held, name)) return Stamp(held);
        }
        return std::nullopt;
    }
    std::vector<std::string> NamesLike(const std::string& name) override {
        Begin({});
        std::vector<std::string> names;
        for (const auto& [held, bytes] : Files) {
            if (!IsSameButForCase(held, name)) continue;
            const auto listed = ListedAs.find(held);
            names.push_back(listed != ListedAs.end() ? listed->second : held);
        }
        return names;
    }
    /// Two operations, as on a disk: the write, then the sync.
    void Write(const std::string& name, std::string_view bytes) override {
        if (IsFullFor && IsFullFor(name)) throw files::FileException("No space left on device");
        Touch(name);
        _times[name] = TimeOfWritesNs;
        _isUnsynced[name] = true;
        Files[name] = bytes.substr(0, bytes.size() / 2);
        Begin(name);
        Files[name] = bytes;
        Begin(name);
        _isUnsynced[name] = false;
    }
    /// One operation: what is appended is not torn, and is synced at once.
    void Append(const std::string& name, std::string_view bytes) override {
        Begin(name);
        Touch(name);
        Files[name] += bytes;
    }
    void Rename(const std::string& from, const std::string& to) override {
        Begin(to);
        Files[to] = Files.at(from);
        _versions[to] = _versions[from];
        _times[to] = _times[from];
        _isUnsynced[to] = _isUnsynced[from];
        Files.erase(from);
    }
    bool Exchange(const std::string& from, const std::string& to) override {
        if (!CanExchange) return false;
        Begin(to);
        if (!Files.contains(from) || !Files.contains(to)) return false;
        std::swap(Files[from], Files[to]);
        std::swap(_versions[from], _versions[to]);
        std::swap(_times[from], _times[to]);
        std::swap(_isUnsynced[from], _isUnsynced[to]);
        ++Exchanges;
        return true;
    }
    void SyncFolder() override { Begin({}); }
    void Remove(const std::string& name) override {
        Begin(name);
        Files.erase(name);
    }

private:
    static bool IsSameButForCase(std::string_view one, std::string_view other) {
        return std::ranges::equal(one, other, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    }

    files::FileStamp Stamp(const std::string& name) {
        return {.Inode = uint64_t(_versions[name]),
                .Size = Files[name].size(),
                .ModifiedNs = _times[name],
                .ChangedNs = _times[name]};
    }

    void Begin(const std::string& name) {
        if (BeforeOperation) BeforeOperation(name);
        if (IsFailurePending() && --_operationsUntilFailure == 0) throw files::FileException("The disk failed.");
    }

    std::map<std::string, bool> _isUnsynced;
    std::map<std::string, int64_t> _versions;
    std::map<std::string, int64_t> _times;
    int64_t _lastVersion = 0;
    int _operationsUntilFailure = 0;
};

}  // namespace homeroom
