#include "app/data_folder/data_folder_gate.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "app/data_folder/data_folder_panel_view.h"
#include "app/data_folder/shown_name.h"
#include "app/savegame/savegame_format.h"
#include "core/formatting/time_formatter.h"
#include "platform/base/error_log.h"
#include "platform/base/info_log.h"
#include "platform/files/data_folder.h"
#include "platform/loop/loop.h"
#include "platform/rx/observable.h"
#include "platform/text/format.h"
#include "ui/localization/script_localization.h"

namespace homeroom {
namespace {

constexpr auto Gap = "<br><br>";
/// The time shown moves on by the second.
constexpr TimeSpan WatchEvery = TimeSpan::FromSeconds(1);

/// In the player's language; the system's own words, which may be in no language of the game, go to the log.
std::string Cause(const std::error_code& fault) {
    if (fault == std::errc::not_a_directory || fault == std::errc::file_exists) {
        return ScriptLocalization::DataFolderIsNoFolder();
    }
    if (fault == std::errc::filename_too_long) return ScriptLocalization::DataFolderPathTooLong();
    if (fault == std::errc::timed_out) return ScriptLocalization::DataFolderNotAnswering();
    if (fault == std::errc::permission_denied || fault == std::errc::operation_not_permitted ||
        fault == std::errc::read_only_file_system) {
        return ScriptLocalization::DataFolderNotAllowed();
    }
    return ScriptLocalization::DataFolderOtherCause();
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

rx::Observable<> DataFolderGate::OnGoOn() const {
    return _isGoingOn.Where([](bool isGoingOn) { return isGoingOn; }).AsUnit();
}

void DataFolderGate::Initialize() {
    if (!_dataFolder.Refusal().empty()) return WaitForTheHolder();
    ShowFault();
}

void DataFolderGate::OpenPanel() {
    _panel->QuitButton.OnClickAsObservable().Take(1).Subscribe([this] { _loop.Quit(); }).AddTo(_disposer);
    _panel->Open();
    _isShown = true;
}

void DataFolderGate::ShowFault() {
    const std::error_code& fault = _dataFolder.Fault();
    // A folder that did not answer holds files that could not be read, which nothing may write over.
    const bool canPlayOn = !_dataFolder.IsUnanswered() && !HoldsAnUnreadableSavegame(_dataFolder);
    error_log::Write(fmt::format(
        "The data folder {} {}. {}", _dataFolder.Path(),
        _dataFolder.IsUnanswered() ? "does not answer" : "cannot be made or opened: " + fault.message(),
        canPlayOn ? "Nothing can be saved until it can." : "Its files cannot be read, and the game does not begin."));
    _panel->SetCanPlayOn(canPlayOn);
    _panel->SetProblemText(ScriptLocalization::DataFolderCannotBeUsed() + Gap + ShownName(_dataFolder.Path()) + Gap +
                           Cause(fault) + Gap + text::Format(ScriptLocalization::DataFolderWhatToDo(), "<br>"));
    _panel->PlayOnButton.OnClickAsObservable()
        .Take(1)
        .Subscribe([this] {
            info_log::Write("The player plays on without a data folder; each save is tried all the same.");
            GoOn();
        })
        .AddTo(_disposer);
    OpenPanel();
}

// The folder is that game's: nothing is written into it while it holds it, and only quitting is offered.
void DataFolderGate::WaitForTheHolder() {
    const std::optional<files::FolderHolder> holder = _dataFolder.Refuser();
    if (!holder) return LetIn();
    if (holder->Host.empty()) {
        error_log::Write(
            fmt::format("The data folder {} is another running game's, on this machine, and this one does "
                        "not begin.",
                        _dataFolder.Path()));
    } else if (holder->IsUnread && !holder->IsThere) {
        error_log::Write(
            fmt::format("The lock of the data folder {} cannot be read, and this game waits until it can "
                        "tell that no other game holds the folder.",
                        _dataFolder.Path()));
    } else {
        error_log::Write(fmt::format(
            "The data folder {} is another running game's, on {}, and this one waits until that game quits{}.",
            _dataFolder.Path(), holder->Host,
            holder->IsThere ? ""
                            : fmt::format(" or its lock has gone unmarked for {} minutes",
                                          files::InstanceLock::StaleAfter.count())));
    }
    _panel->SetCanPlayOn(false);
    const bool isWaiting = ShowHolder(*holder);
    OpenPanel();
    if (!isWaiting) return;
    _watch.AddTo(_disposer);
    rx::Interval(WatchEvery)
        .Subscribe([this](int64_t) {
            const std::optional<files::FolderHolder> holder = _dataFolder.Refuser();
            if (!holder) return LetIn();
            if (!ShowHolder(*holder)) _watch.Dispose();
        })
        .AddTo(_watch);
}

bool DataFolderGate::ShowHolder(const files::FolderHolder& holder) {
    const std::string path = ShownName(_dataFolder.Path());
    // What the player is told is only what this run knows: a game of this machine is running, one of another machine
    // is there while it holds a lock of the system, and a lock that cannot be read tells nothing of anyone.
    const bool isUnknown = holder.IsUnread && !holder.IsThere;
    std::string problem;
    if (holder.Host.empty()) {
        problem = ScriptLocalization::DataFolderInUseHere() + Gap + path + Gap +
                  ScriptLocalization::DataFolderInUseHereWhatToDo();
    } else if (isUnknown) {
        problem = ScriptLocalization::DataFolderLockUnreadable() + Gap + path;
    } else {
        const std::string host = holder.Host == files::FolderHolder::UnnamedHost
                                     ? ScriptLocalization::DataFolderUnnamedHost()
                                     : ShownName(holder.Host);
        // Only a lock of the system held says that the game runs; words alone may be a crashed one's.
        problem = text::Format(holder.IsThere ? ScriptLocalization::DataFolderInUseElsewhere()
                                              : ScriptLocalization::DataFolderHeldElsewhere(),
                               host) +
                  Gap + path;
    }
    if (problem != _shownProblem) {
        _shownProblem = problem;
        _panel->SetProblemText(problem);
    }
    // A game of this machine is told by its process, not by its marks: it is running, and nothing is to wait for.
    _panel->SetWaiting(!holder.Host.empty());
    if (holder.Host.empty()) return false;
    const auto lookEvery = std::chrono::duration_cast<std::chrono::seconds>(files::InstanceLock::WatchEvery);
    if (holder.IsThere) {
        // No watching ends a lock that is held: there is no time to count down.
        _panel->SetWaitText(ScriptLocalization::DataFolderKnownThere());
    } else if (isUnknown) {
        _panel->SetWaitText(text::Format(ScriptLocalization::DataFolderLockUnreadableWait(), lookEvery.count()));
    } else {
        // Counted from when this run began to see the words as they are, which is all that it can tell of them.
        const auto left = std::max(files::InstanceLock::StaleAfter - holder.Unmarked, std::chrono::seconds::zero());
        _panel->SetWaitText(
            text::Format(ScriptLocalization::DataFolderLastMarked(), files::InstanceLock::RefreshEvery.count(),
                         TimeFormatter::ConvertTimeToString(double(holder.Unmarked.count()))) +
            " " +
            text::Format(ScriptLocalization::DataFolderStartsBySelf(), files::InstanceLock::StaleAfter.count(),
                         TimeFormatter::ConvertTimeToString(double(left.count()))));
    }
    return true;
}

void DataFolderGate::LetIn() {
    info_log::Write(
        fmt::format("The game that held the data folder {} has let it go, and this one begins.", _dataFolder.Path()));
    _watch.Dispose();
    GoOn();
}

void DataFolderGate::GoOn() {
    if (std::exchange(_isShown, false)) _panel->Destroy();
    _isGoingOn.SetValue(true);
}

}  // namespace homeroom
