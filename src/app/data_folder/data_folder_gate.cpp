#include "app/data_folder/data_folder_gate.h"

#include <fmt/core.h>

#include "app/data_folder/data_folder_panel_view.h"
#include "app/savegame/savegame_format.h"
#include "platform/base/error_log.h"
#include "platform/base/info_log.h"
#include "platform/files/data_folder.h"
#include "platform/loop/loop.h"
#include "platform/text/format.h"
#include "platform/widgets/rich_text.h"
#include "ui/localization/script_localization.h"

namespace homeroom {
namespace {

constexpr auto Gap = "<br><br>";

/// In the player's language; the system's own words, which may be in no language of the game, go to the log.
std::string Cause(const std::error_code& fault) {
    if (fault == std::errc::not_a_directory || fault == std::errc::file_exists) {
        return ScriptLocalization::DataFolderIsNoFolder();
    }
    if (fault == std::errc::filename_too_long) return ScriptLocalization::DataFolderPathTooLong();
    if (fault == std::errc::timed_out) return ScriptLocalization::DataFolderNotAnswering();
    if (fault == std::errc::device_or_resource_busy) return ScriptLocalization::DataFolderInUse();
    if (fault == std::errc::permission_denied || fault == std::errc::operation_not_permitted ||
        fault == std::errc::read_only_file_system) {
        return ScriptLocalization::DataFolderNotAllowed();
    }
    return ScriptLocalization::DataFolderOtherCause();
}

/// The path with room to wrap within a long name, so that it is not shrunk to fit one line. Labels break after a slash
/// by themselves, where a line has no other place to break.
std::string Breakable(std::string_view path) {
    constexpr std::string_view Room = "\u200B";
    constexpr size_t LongestRun = 24;
    std::string breakable;
    size_t run = 0;
    for (const char byte : path) {
        // Only before the first byte of a character.
        if (run >= LongestRun && (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U) {
            breakable += Room;
            run = 0;
        }
        breakable += byte;
        run = byte == '/' ? 0 : run + 1;
    }
    return breakable;
}

/// A savegame that is there and cannot be read, which would stop a game begun without the folder at the savegame's
/// panel: the player's progress is in there, and putting the folder right is the only way on.
bool HoldsAnUnreadableSavegame(files::DataFolder& folder) {
    try {
        folder.Files().Find(SavegameFormat::Filename);
        return false;
    } catch (const files::FileException&) {
        return true;
    }
}

}  // namespace

bool DataFolderGate::IsOpen(const files::DataFolder& dataFolder) {
    return !dataFolder.Fault();
}

void DataFolderGate::Initialize() {
    const std::error_code& fault = _dataFolder.Fault();
    // A folder that did not answer holds files that could not be read, which nothing may write over; one that another
    // game holds is that game's.
    const bool isRefused = !_dataFolder.Refusal().empty();
    const bool canPlayOn = !_dataFolder.IsUnanswered() && !isRefused && !HoldsAnUnreadableSavegame(_dataFolder);
    if (isRefused) {
        error_log::Write(fmt::format("The data folder {} is another running game's, and this one does not begin.",
                                     _dataFolder.Path()));
    } else {
        error_log::Write(
            fmt::format("The data folder {} {}. {}", _dataFolder.Path(),
                        _dataFolder.IsUnanswered() ? "does not answer" : "cannot be made or opened: " + fault.message(),
                        canPlayOn ? "Nothing can be saved until it can."
                                  : "Its files cannot be read, and the game does not begin."));
    }
    _panel->SetCanPlayOn(canPlayOn);
    _panel->SetProblemText(ScriptLocalization::DataFolderCannotBeUsed() + Gap +
                           widgets::EscapeTags(Breakable(_dataFolder.Path())) + Gap + Cause(fault) + Gap +
                           text::Format(ScriptLocalization::DataFolderWhatToDo(), "<br>"));
    _panel->QuitButton.OnClickAsObservable().Take(1).Subscribe([this] { _loop.Quit(); }).AddTo(_disposer);
    _panel->PlayOnButton.OnClickAsObservable()
        .Take(1)
        .Subscribe([this] {
            info_log::Write("The player plays on without a data folder; each save is tried all the same.");
            _panel->Destroy();
            _playOn.OnNext();
        })
        .AddTo(_disposer);
    _panel->Open();
}

}  // namespace homeroom
