#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/files/instance_lock.h"

namespace homeroom::files {

/// Whether bytes that an earlier run left at a temporary name hold only what the game's files in the folder hold
/// already (`read` reads them), so that nothing is lost with them: the savegame tells its own files' bytes so, which
/// the file layer does not know as its files. Runs on the writer's thread.
using LeftoverCheck = std::function<bool(const FolderReader& read, std::string_view bytes)>;

/// The game's own file that the name is a temporary name of, if it is one of the game's: the run-stamped name that
/// `TemporaryName` gives, or the fixed "<name>.tmp" of the game before runs had names of their own, of one of `own` or
/// of a kept name of one of them. Nothing for any other name, however it ends: a player's "notes.txt.tmp", a sync
/// tool's file in progress.
std::optional<std::string> OwnFileOfLeftover(std::string_view leftover, const std::vector<std::string>& own);

/// Clears what a run left at a temporary name of the game's file `name` before its rename (`OwnFileOfLeftover`), found
/// at start while no other run has the folder. A file that holds only what the game's files hold goes: its own file's
/// bytes or a part of them from their start, as a write cut short leaves them; the same preferences as the game's; or
/// what `isOwn` tells. Any other is kept whole under its file's kept name, a stranger that an exchange brought out just
/// before a kill among them, and so is one that cannot be read. A link, which holds nobody's bytes, is removed as a
/// write removes one at its own temporary name; a folder stays.
void ClearLeftover(IFileSystem& disk, const std::string& folder, const std::string& leftover, const std::string& name,
                   const LeftoverCheck& isOwn);

}  // namespace homeroom::files
