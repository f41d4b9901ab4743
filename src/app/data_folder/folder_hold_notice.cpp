/*
 * Looks at the state of the data folder's lock every frame and turns it into at most two panels:
 * one for a folder that another game has taken over, one for a folder that cannot be locked.
 * Initialize starts the watch, Look decides what is due, and the two Tell methods write to the
 * log, fill a panel and open it. A flag for each notice keeps it from being told twice, and the
 * watch ends once both are set.
 */
#include "app/data_folder/folder_hold_notice.h"

#include <fmt/core.h>

#include "app/application/application_service.h"
#include "app/data_folder/lost_folder_panel_view.h"
#include "app/data_folder/shown_name.h"
#include "app/data_folder/unguarded_folder_panel_view.h"
#include "platform/base/error_log.h"
#include "platform/base/info_log.h"
#include "platform/files/data_folder.h"
#include "platform/loop/loop.h"
#include "platform/text/format.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

void FolderHoldNotice::Initialize() {
    if (!_dataFolder) return;
    // Every frame: the loss is told as soon as it is known, and looking costs next to nothing.
    rx::CompositeDisposable looking;
    // The subscription below sits in the group that its own handler disposes, so the watch can end
    // itself from within. The owner's disposer ends it where that moment never comes.
    looking.AddTo(_disposer);
    _loop.On(Phase::Update)
        .Subscribe([this, looking] {
            if (!Look()) looking.Dispose();
        })
        .AddTo(looking);
}

bool FolderHoldNotice::Look() {
    if (!_isLostTold) {
        if (const std::optional<files::FolderHolder> holder = _dataFolder->LostTo()) TellLost(*holder);
    }
    // Once a level shows, so that no panel of the start comes over it; a folder lost has nothing more to tell.
    if (!_isUnguardedTold && _dataFolder->IsUnguarded() && _applicationState.IsLevelInitialized().Value()) {
        // Set even when the loss has been told and no second panel opens, since the watch only
        // ends with both flags set.
        _isUnguardedTold = true;
        if (!_isLostTold) TellUnguarded();
    }
    // A folder that stays guarded and is never lost keeps this true, so the look goes on for the
    // whole run.
    return !_isLostTold || !_isUnguardedTold;
}

void FolderHoldNotice::TellLost(const files::FolderHolder& holder) {
    _isLostTold = true;
    info_log::Write(fmt::format("The player is told that the lock file of the data folder {} now names the game on {}.",
                                _dataFolder->Path(), holder.Host.empty() ? "this machine" : holder.Host));
    const std::string host = holder.Host == files::FolderHolder::UnnamedHost
                                 ? ScriptLocalization::DataFolderUnnamedHost()
                                 : ShownName(holder.Host);
    // An empty Host stands for a game on this machine and takes a sentence without a name, so the
    // host text above then goes unused.
    const std::string who = holder.Host.empty() ? ScriptLocalization::DataFolderLostHere()
                                                : text::Format(ScriptLocalization::DataFolderLost(), host);
    // Only the path and the host go through ShownName. The line breaks are tags of the panel's own
    // and would show as plain text if they were escaped with them.
    _lostPanel->SetLostText(who + "<br><br>" + ShownName(_dataFolder->Path()) + "<br><br>" +
                            ScriptLocalization::DataFolderLostWhatToDo());
    _lostPanel->QuitButton.OnClickAsObservable().Take(1).Subscribe([this] { _loop.Quit(); }).AddTo(_disposer);
    _lostPanel->Open();
}

void FolderHoldNotice::TellUnguarded() {
    const std::string lockName = _dataFolder->Path() + "/" + std::string(files::InstanceLock::FileName);
    // On the terminal too, for whoever started the game there.
    error_log::Write(
        fmt::format("The data folder {} is not locked: no lock file can be made at {}, or what stands "
                    "there can neither be used nor moved aside, so other machines that share the folder "
                    "are not kept out of it. Play on one machine at a time.",
                    _dataFolder->Path(), lockName));
    // The terminal got the plain name; the panel shows rich text and needs it escaped.
    _unguardedPanel->SetUnguardedText(ScriptLocalization::DataFolderUnguarded() + "<br><br>" + ShownName(lockName));
    _unguardedPanel->PlayOnButton.OnClickAsObservable()
        .Take(1)
        .Subscribe([this] {
            info_log::Write("The player has read that other machines are not kept out of the data folder.");
            _unguardedPanel->Close();
        })
        .AddTo(_disposer);
    _unguardedPanel->Open();
}

}  // namespace homeroom
