#include "app/data_folder/folder_hold_notice.h"

#include <fmt/core.h>

#include "app/application/application_service.h"
#include "app/data_folder/lost_folder_panel_view.h"
#include "app/data_folder/shown_name.h"
#include "platform/base/info_log.h"
#include "platform/files/data_folder.h"
#include "platform/loop/loop.h"
#include "platform/text/format.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

void FolderHoldNotice::Initialize() {
    if (!_dataFolder) return;
    // Every frame: the loss is told as soon as it is known, and looking costs next to nothing.
    rx::CompositeDisposable looking;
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
    // Without a level the banner has nobody to show it.
    if (!_isUnguardedTold && _dataFolder->IsUnguarded() && _applicationState.IsLevelInitialized().Value()) {
        _isUnguardedTold = true;
        info_log::Write(fmt::format("The player is told that other machines are not kept out of the data folder {}.",
                                    _dataFolder->Path()));
        _textBannerService.ShowBanner(ScriptLocalization::DataFolderUnguarded());
    }
    return !_isLostTold || !_isUnguardedTold;
}

void FolderHoldNotice::TellLost(const files::FolderHolder& holder) {
    _isLostTold = true;
    info_log::Write(fmt::format("The player is told that the data folder {} is lost to the game on {}.",
                                _dataFolder->Path(), holder.Host.empty() ? "this machine" : holder.Host));
    const std::string who = holder.Host.empty()
                                ? ScriptLocalization::DataFolderLostHere()
                                : text::Format(ScriptLocalization::DataFolderLost(), ShownName(holder.Host));
    _panel->SetLostText(who + "<br><br>" + ShownName(_dataFolder->Path()) + "<br><br>" +
                        ScriptLocalization::DataFolderLostWhatToDo());
    _panel->QuitButton.OnClickAsObservable().Take(1).Subscribe([this] { _loop.Quit(); }).AddTo(_disposer);
    _panel->Open();
}

}  // namespace homeroom
