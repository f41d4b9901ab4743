#include "platform/host/internal/folder_wait.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>
#include <QScopeGuard>
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "platform/base/assets.h"
#include "platform/base/error_log.h"
#include "platform/base/errors.h"
#include "platform/host/internal/end_signals.h"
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

/// Hears the game's window closed by the player, and keeps the player's taps and keys from the game while a wait
/// holds its frame: the game would hear them in the middle of it.
class CloseWatch final : public QObject {
public:
    explicit CloseWatch(std::function<void()> onClose) : _onClose(std::move(onClose)) {}

    bool IsHolding = false;

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) _onClose();
        if (IsHolding && event->isInputEvent()) return true;
        return QObject::eventFilter(watched, event);
    }

    std::function<void()> _onClose;
};

namespace {

/// Two calls whose waits began this close together come from one wait: another begins after the last one's end.
constexpr auto SameWait = std::chrono::milliseconds(10);

}  // namespace

FolderWait::FolderWait(std::string folder, MakeSurface makeSurface, bool isWindowed)
    : _folder(std::move(folder)), _makeSurface(std::move(makeSurface)), _isWindowed(isWindowed) {}

FolderWait::~FolderWait() {
    Stop();
}

void FolderWait::WhileWaiting(Clock::duration waited) {
    // A wait that what is done here makes, as a display lost, shows nothing of its own.
    if (_isStopped || _isInside) return;
    _isInside = true;
    if (_closeWatch) _closeWatch->IsHolding = true;
    const auto leave = qScopeGuard([this] {
        _isInside = false;
        if (_closeWatch) _closeWatch->IsHolding = false;
    });
    const Clock::time_point now = Clock::now();
    const Clock::time_point began = now - waited;
    const bool isNewWait = began - _waitBegan > SameWait || _waitBegan - began > SameWait;
    if (isNewWait) {
        if (_isStarting) _waitedBefore += _waited;
        _waitBegan = began;
    }
    _waited = waited;
    // The spinner goes on with the time of the wait, never back; between waits it is the frames' to move.
    const double seconds = isNewWait ? 0 : std::chrono::duration<double>(now - _lastHeard).count();
    _lastHeard = now;
    // The desktop's news, a close among them; what the player taps on the waiting window is nothing to the game.
    QCoreApplication::processEvents();
    if ((_isStarting ? _waitedBefore : Clock::duration{}) + waited < ShownAfter || _isBroken) return;
    try {
        _game ? ShowOverGame(seconds) : ShowOwnWindow(seconds);
    } catch (...) {
        // The game goes on waiting without the window, as it did before there was one, and an end signal still ends
        // it.
        error_log::Write(std::current_exception());
        _isBroken = true;
        if (!_game) End();
    }
}

void FolderWait::ShowOwnWindow(double seconds) {
    if (!_makeSurface) return;
    if (!_surface) {
        _surface = _makeSurface();
        end_signals::SetWindowShown(true);
        _stage = widgets::Mount(_surface->Window());
        _stage->SetTranslator([terms = SystemTerms()](std::string_view term) {
            const auto found = terms.find(term);
            return found != terms.end() ? found->second : std::string(term);
        });
        _view = _stage->Create<FolderWaitView>();
        _view->SetFolder(_folder);
    }
    // Closed by the player: there is nothing to save yet, and nothing has been played.
    if (_isWindowed && !_surface->Window().isVisible()) {
        fmt::print(stderr,
                   "Homeroom ends as its window was closed during its start, which waited {:.0f} s for the data folder "
                   "{}; it has not played.\n",
                   std::chrono::duration<double>(_waitedBefore + _waited).count(), _folder);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    // Ended by a signal: the window goes first, and then the process.
    if (end_signals::IsReceived()) {
        End();
        return;
    }
    _surface->Advance(seconds);
    _surface->Present();
}

void FolderWait::ShowOverGame(double seconds) {
    // A quit is under way: the window has gone, and stays so.
    if (_isQuitAsked || (_isWindowed && !_game->Window().isVisible())) return;
    if (!_view) {
        _view = _gameStage->Create<FolderWaitView>(_gameStage->Layer(widgets::SortingLayers::System));
        _view->SetFolder(_folder);
    }
    _game->MoveAnimations(seconds);
    _game->Present();
}

bool FolderWait::End() {
    _makeSurface = {};
    if (!_game) Clear();
    _stage.reset();
    const bool wasShown = _surface != nullptr;
    if (wasShown) _surface->Window().hide();
    _surface.reset();
    if (wasShown) {
        // So that the display has heard of it, every request answered, before an end signal ends the process.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QGuiApplication::sync();
        end_signals::SetWindowShown(false);
    }
    return true;
}

void FolderWait::ShowOver(Surface& game, widgets::Stage& stage) {
    End();
    _game = &game;
    _gameStage = &stage;
    _closeWatch = std::make_unique<CloseWatch>([this] {
        if (_view) _isQuitAsked = true;
    });
    _game->Window().installEventFilter(_closeWatch.get());
}

void FolderWait::EndStart() {
    _isStarting = false;
    Clear();
}

void FolderWait::Clear() {
    // All through the start it stays once shown, over the game's frames between its waits, until the game is ready.
    if (_isStarting && _game) return;
    if (_view) _view->Destroy();
    _view.reset();
}

void FolderWait::Stop() {
    _isStopped = true;
    _isStarting = false;
    if (_game) {
        Clear();
        _game->Window().removeEventFilter(_closeWatch.get());
        _closeWatch.reset();
        _game = nullptr;
        _gameStage = nullptr;
    }
    End();
}

}  // namespace homeroom::host
