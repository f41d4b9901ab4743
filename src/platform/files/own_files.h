#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/known_files.h"
#include "platform/files/lane_files.h"

namespace homeroom::files {

/// What the owner's lane needs of the folder's owner, which keeps aside what the lane finds.
struct OwnFilesOwner {
    const std::string& Path;
    KnownFiles& Known;
    /// The names of the guarded files.
    std::function<std::vector<std::string>()> Guarded;
    /// Throws where nothing may be written into the folder.
    std::function<void()> RefuseIfUnanswered;
    /// Whether what stands under the name waits to be kept aside, so that nothing may replace it yet.
    std::function<bool(const std::string& name)> IsWaitingToKeep;
    /// Keeps what stands under the name aside, with what was found of it, before anything replaces it.
    std::function<void(const std::string& name, std::optional<FoundFile> found)> WaitToKeep;
    /// Moves what waits at `holder` to a kept name of the guarded file `name` before anything replaces it, and tells
    /// the player of it if it could not be read.
    std::function<void(const std::string& holder, const std::string& name, bool isUnreadable)> WaitToMoveAside;
    /// Keeps aside what waits for it.
    std::function<void()> KeepWaitingFiles;
    /// A guarded file that could not be read has moved aside whole, under the kept name.
    std::function<void(const std::string& name, const std::string& kept)> TellKeptUnreadable;
    /// A write has just replaced the guarded file.
    std::function<void(const std::string& name)> Replaced;
    /// Whether the game's start goes on, its scenes loading. Safe on any thread.
    std::function<bool()> IsStarting;
};

/// The folder's files as the game's writes see them: each write is judged as it replaces a file, and what it leaves
/// is known.
class OwnFiles final : public LaneFiles {
public:
    /// `lane` is the owner's store, whose writer this is, and `beforeWrite` its judgement before each write.
    OwnFiles(OwnFilesOwner folder, std::function<void()> beforeWrite, FileStore& lane,
             const BeforeEachCall& beforeEachCall);

    /// A guarded file found at start is the player's if it can be read, and is known as read; one that cannot be read
    /// is known so, and is moved aside before anything replaces it.
    std::optional<std::string> Read(const std::string& name) override;
    /// The start's first read of a name that its listing did not show is answered from it, unless the name is
    /// guarded.
    std::optional<std::string> ReadIfListed(const std::string& name) override;
    bool Exchange(const std::string& from, const std::string& to) override;
    void Append(const std::string& name, std::string_view bytes) override;
    /// Never writes over what waits to be kept: the write fails until it is.
    void Write(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    /// By the disk's one call that refuses a taken name where the file system has it, a guarded file's too, which is
    /// noted as every move of it is.
    bool RenameIfFree(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

    /// The names that the start's whole listing of the folder showed: the start's first `ReadIfListed` of a name that
    /// it did not show, in any case of its letters, is answered from it, for on a slow folder a look for a file that is
    /// not there costs as much as a read. Only for a reader whose file's absence changes nothing of the player's, never
    /// for a guarded name, whose file may have come since (a sync tool's savegame), only while the owner says that the
    /// start goes on, and never for a name that the game has changed since.
    void KnowListedAtStart(std::set<std::string> names);

private:
    class HeardDisk;

    void RefuseIfUnanswered() const { _folder.RefuseIfUnanswered(); }
    void RefuseIfWaitingToKeep(const std::string& name) const;
    /// A guarded file that cannot be read is moved aside whole before anything takes its place, and one found at
    /// start is read once to know: a file is never removed or written over unread. While it cannot be moved, only the
    /// writes of its name wait.
    void KeepIfUnreadable(const std::string& name);
    /// What this run's write wrote under the name, until it is renamed into its place.
    std::optional<KnownFiles::Hash> WrittenAs(const std::string& name) const;
    /// Knows what a rename has just moved.
    void NoteMoved(const std::string& from, const std::string& to);
    /// Only the guarded files are judged, and so only they need knowing.
    void NoteIfGuarded(const std::string& name, std::optional<KnownFiles::Hash> bytes);
    bool IsGuarded(const std::string& name);
    /// Whether the start's listing answers that no file has the name, which it does once for each name.
    bool IsFreeSinceListing(const std::string& name);
    /// The name's next read looks into the folder.
    void Touch(const std::string& name) { _answered.insert(name); }

    OwnFilesOwner _folder;
    /// The hash of what each write wrote, until it is renamed into its place.
    std::map<std::string, KnownFiles::Hash> _written;
    /// The name that a write is making, while it makes it.
    const std::string* _writing = nullptr;
    /// The start's listing, its names in lower case, while the start goes on; and the names answered or changed since.
    std::optional<std::set<std::string>> _listed;
    std::set<std::string> _answered;
};

}  // namespace homeroom::files
