#include "platform/host/internal/folder_wait.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQuickWindow>
#include <cstdlib>

#include "platform/base/assets.h"
#include "platform/base/error_log.h"
#include "platform/base/errors.h"
#include "platform/host/internal/surface.h"
#include "platform/text/terms.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/internal/mount.h"
#include "platform/widgets/rich_text.h"
#include "platform/widgets/stage.h"
#include "platform/widgets/view.h"

namespace homeroom::host {

class FolderWaitView final : public widgets::View {
public:
    static constexpr std::string_view File = "device/FolderWaitScreen.qml";
    using View::View;

    void SetFolder(std::string_view folder) { _folder.SetText(widgets::EscapeTags(folder)); }

private:
    widgets::Text _folder{*this, "folderText"};
};

namespace {

/// The player's language is in the preferences that the start waits for: the system's stands in for it.
text::Terms SystemTerms() {
    const std::string code = QLocale::languageToCode(QLocale::system().language()).toStdString();
    for (const std::string& language : {code, std::string("en")}) {
        try {
            const std::string path = "text/" + language + ".txt";
            return text::ParseTerms(path, assets::Read(path));
        } catch (const Exception&) {
            // No texts in that language.
        }
    }
    return {};
}

}  // namespace

FolderWait::FolderWait(std::string folder, MakeSurface makeSurface, bool isWindowed)
    : _folder(std::move(folder)), _makeSurface(std::move(makeSurface)), _isWindowed(isWindowed) {}

FolderWait::~FolderWait() {
    End();
}

void FolderWait::WhileWaiting(std::chrono::steady_clock::duration waited) {
    QCoreApplication::processEvents();
    if (waited < ShownAfter || _isBroken) return;
    try {
        if (!_surface) Show();
        // Closed by the player: there is nothing to save yet.
        if (_isWindowed && !_surface->Window().isVisible()) std::_Exit(EXIT_SUCCESS);
        _surface->Advance(std::chrono::duration<double>(waited - _shown).count());
        _shown = waited;
        _surface->Present();
    } catch (...) {
        // The start goes on waiting without its window, as it did before there was one, and an end signal still ends
        // it.
        error_log::Write(std::current_exception());
        _isBroken = true;
        End();
    }
}

void FolderWait::Show() {
    _surface = _makeSurface();
    _stage = widgets::Mount(_surface->Window());
    _stage->SetTranslator([terms = SystemTerms()](std::string_view term) {
        const auto found = terms.find(term);
        return found != terms.end() ? found->second : std::string(term);
    });
    _view = _stage->Create<FolderWaitView>();
    _view->SetFolder(_folder);
}

bool FolderWait::End() {
    _makeSurface = {};
    if (_view) _view->Destroy();
    _view.reset();
    _stage.reset();
    _surface.reset();
    return true;
}

}  // namespace homeroom::host
