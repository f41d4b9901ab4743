#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/known_files.h"

namespace homeroom::files {

/// A replacement has exchanged the files, and could neither move what came out to its kept name nor put it back: it
/// lies at the new file's name, `Holder`, which nothing may write over until it is kept, and the guarded file holds
/// the new one.
struct KeptLaterException : FileException {
    KeptLaterException(const std::string& message, std::string holder, bool isUnreadable)
        : FileException(message), Holder(std::move(holder)), IsUnreadable(isUnreadable) {}

    std::string Holder;
    /// It could not be read, and so is told to the player once kept.
    bool IsUnreadable = false;
};

/// Puts the file `from` in the place of the guarded file `to`, and keeps what stood there aside under its kept name
/// unless the game knows it as its own. Answers the kept name of one that could not be read. Throws
/// `KeptLaterException` where what came out is left at `from`.
std::optional<std::string> ReplaceGuarded(IFileSystem& disk, KnownFiles& known, const std::string& from,
                                          const std::string& to);

/// Whether `kept` is one of the names that `KeptName` gives to what is kept of `name`.
bool IsKeptNameOf(std::string_view name, std::string_view kept);

/// Moves the file to the first kept name of `name` that nothing holds, trying the numbers from `next` on, and sets
/// `next` to the one after it: a rename needs no room, and keeps it whole. A file that comes to a kept name meanwhile
/// is never written over where the file system can refuse in the same call.
std::string MoveToKeptName(IFileSystem& disk, const std::string& holder, const std::string& name, int& next);
/// The same from the first number.
std::string MoveToKeptName(IFileSystem& disk, const std::string& holder, const std::string& name);

}  // namespace homeroom::files
