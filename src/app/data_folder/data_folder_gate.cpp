#include "app/data_folder/data_folder_gate.h"

#include <fmt/core.h>

#include "app/data_folder/data_folder_panel_view.h"
#include "platform/base/error_log.h"
#include "platform/files/data_folder.h"
#include "platform/loop/loop.h"
#include "platform/text/format.h"
#include "ui/localization/script_localization.h"

namespace homeroom {
namespace {

constexpr auto Gap = "<br><br>";

std::string Cause(const std::error_code& fault) {
    if (fault == std::errc::not_a_directory || fault == std::errc::file_exists) {
        return ScriptLocalization::DataFolderIsNoFolder();
    }
    if (fault == std::errc::filename_too_long) return ScriptLocalization::DataFolderPathTooLong();
    if (fault == std::errc::permission_denied || fault == std::errc::operation_not_permitted ||
        fault == std::errc::read_only_file_system) {
        return ScriptLocalization::DataFolderNotAllowed();
    }
    return text::Format(ScriptLocalization::DataFolderSystemSays(), fault.message());
}

/// The path with room to wrap after each slash and within a long name, so that it is not shrunk to fit one line. A
/// break after each '<' also keeps a folder named like a tag from being read as one, so the name shows as it is.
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
        ++run;
        if (byte == '/' || byte == '<') {
            breakable += Room;
            run = 0;
        }
    }
    return breakable;
}

}  // namespace

bool DataFolderGate::IsOpen(const files::DataFolder& dataFolder) {
    return !dataFolder.Fault();
}

void DataFolderGate::Initialize() {
    const std::error_code& fault = _dataFolder.Fault();
    error_log::Write(
        fmt::format("The data folder {} cannot be made or opened: {}. Nothing can be saved, and the game "
                    "does not begin.",
                    _dataFolder.Path(), fault.message()));
    _panel->SetProblemText(ScriptLocalization::DataFolderCannotBeUsed() + Gap + Breakable(_dataFolder.Path()) + Gap +
                           Cause(fault) + Gap + text::Format(ScriptLocalization::DataFolderWhatToDo(), "<br>"));
    _panel->QuitButton.OnClickAsObservable().Take(1).Subscribe([this] { _loop.Quit(); }).AddTo(_disposer);
    _panel->Open();
}

}  // namespace homeroom
