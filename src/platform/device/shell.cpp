#include "platform/device/shell.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/assets.h"
#include "platform/base/error_log.h"
#include "platform/device/stand_in_control.h"

namespace homeroom::device {
namespace {

constexpr std::string_view AssetScheme = "asset:";
/// How often an opener is looked at while the game waits to hear how it went, and afterwards.
constexpr auto WatchInterval = std::chrono::milliseconds(50);
constexpr auto ReapInterval = std::chrono::seconds(1);

std::string Reason(int error) {
    return std::generic_category().message(error);
}

/// Other programs cannot look into ours, so they are given a copy.
QUrl CopyOfAsset(std::string_view asset, const std::filesystem::path& folder) {
    const auto copy = std::filesystem::absolute(folder / std::filesystem::path(asset).filename());
    const std::string_view content = assets::Read(asset);
    std::filesystem::create_directories(folder);
    std::ofstream(copy, std::ios::binary) << content;
    return QUrl::fromLocalFile(QString::fromStdString(copy));
}

QUrl Target(std::string_view url, const std::filesystem::path& dataFolder) {
    return url.starts_with(AssetScheme) ? CopyOfAsset(url.substr(AssetScheme.size()), dataFolder / "documents")
                                        : QUrl(QString::fromUtf8(url.data(), std::ssize(url)));
}

/// What the player is told to look for: a mail link's address, without its subject and body.
UnopenedLink Unopened(const QUrl& target) {
    if (target.isLocalFile()) return {target.toLocalFile().toStdString()};
    if (target.scheme() == "mailto") return {target.path().toStdString(), true};
    return {target.toString().toStdString()};
}

}  // namespace

/// A link handed to the opener, while the game still waits to hear how it went, or to reap the opener as it ends.
struct DesktopShell::Opener {
    pid_t Id = 0;
    std::chrono::steady_clock::time_point Started;
    QUrl Target;
    bool Decided = false;
};

DesktopShell::DesktopShell(std::filesystem::path dataFolder, std::string opener, std::chrono::milliseconds handOver)
    : _dataFolder(std::move(dataFolder)),
      _opener(std::move(opener)),
      _handOver(handOver),
      _watch(std::make_unique<QTimer>()) {
    QObject::connect(_watch.get(), &QTimer::timeout, [this] { Watch(); });
}

// What is still at work is left to itself: the system takes over the openers as the game ends.
DesktopShell::~DesktopShell() = default;

void DesktopShell::OpenUrl(std::string_view url) {
    const QUrl target = Target(url, _dataFolder);
    const std::string argument = target.toString(QUrl::FullyEncoded).toStdString();

    // Told later, as when the opener fails, for the caller may not be ready to hear it yet.
    const auto notOpened = [&](const std::string& line) {
        error_log::Write(line);
        QTimer::singleShot(0, _watch.get(), [this, target] { _onNotOpened.OnNext(Unopened(target)); });
    };

    // Nothing of the game's goes with it: no descriptor, no blocked or ignored signal, not the terminal's session, so
    // that a Ctrl+C or a closed terminal that ends the game leaves the browser be.
    posix_spawn_file_actions_t files;
    if (const int error = posix_spawn_file_actions_init(&files); error != 0) {
        return notOpened(
            fmt::format("Could not open {}: posix_spawn_file_actions_init failed ({}).", argument, Reason(error)));
    }
    posix_spawnattr_t attributes;
    if (const int error = posix_spawnattr_init(&attributes); error != 0) {
        posix_spawn_file_actions_destroy(&files);
        return notOpened(fmt::format("Could not open {}: posix_spawnattr_init failed ({}).", argument, Reason(error)));
    }
    // The first step that fails, and how.
    std::string_view failedStep;
    int failure = 0;
    const auto check = [&](std::string_view step, int result) {
        if (failure != 0 || result == 0) return;
        failedStep = step;
        failure = result;
    };
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        check("posix_spawn_file_actions_addopen",
              posix_spawn_file_actions_addopen(&files, descriptor, "/dev/null",
                                               descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0));
    }
    check("posix_spawn_file_actions_addclosefrom_np",
          posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1));
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    check("posix_spawnattr_setsigmask", posix_spawnattr_setsigmask(&attributes, &none));
    check("posix_spawnattr_setsigdefault", posix_spawnattr_setsigdefault(&attributes, &all));
    check("posix_spawnattr_setflags",
          posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID));

    std::array<char*, 3> arguments{_opener.data(), const_cast<char*>(argument.c_str()), nullptr};
    pid_t id = 0;
    if (failure == 0) failure = posix_spawnp(&id, _opener.c_str(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);

    if (!failedStep.empty()) {
        return notOpened(fmt::format("Could not open {}: {} failed ({}).", argument, failedStep, Reason(failure)));
    }
    if (failure != 0) {
        return notOpened(fmt::format("No program is set up to open {} links: {} could not be started ({}).",
                                     target.scheme().toStdString(), _opener, Reason(failure)));
    }
    _openers.push_back({id, std::chrono::steady_clock::now(), target});
    _watch->start(WatchInterval);
}

size_t DesktopShell::Undecided() const {
    return std::ranges::count(_openers, false, &Opener::Decided);
}

void DesktopShell::Watch() {
    const auto now = std::chrono::steady_clock::now();
    // Reported after the list is settled, for whoever hears it may open another link.
    std::vector<QUrl> notOpened;
    std::erase_if(_openers, [&](Opener& opener) {
        int status = 0;
        const pid_t ended = waitpid(opener.Id, &status, WNOHANG);
        const bool early = !opener.Decided && now - opener.Started < _handOver;
        if (ended == 0) {
            opener.Decided = !early;
            return false;
        }
        // Only a quick end says whether anything could show the link: every failure of xdg-open's own (a bad
        // argument, a missing file, no program found, a program that failed to start) comes at once. An opener that
        // someone else reaped is not heard of again.
        if (early && ended > 0 && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
            const std::string shown = opener.Target.isLocalFile() ? opener.Target.toLocalFile().toStdString()
                                                                  : opener.Target.toString().toStdString();
            const std::string how = WIFEXITED(status) ? fmt::format("ended with exit status {}", WEXITSTATUS(status))
                                                      : fmt::format("was ended by signal {}", WTERMSIG(status));
            error_log::Write(fmt::format("Nothing could open {}: {} {}.", shown, _opener, how));
            notOpened.push_back(opener.Target);
        }
        return true;
    });
    if (_openers.empty()) {
        _watch->stop();
    } else if (Undecided() == 0) {
        // A browser may run for hours; its end only needs reaping.
        _watch->setInterval(ReapInterval);
    }
    for (const QUrl& target : notOpened)
        _onNotOpened.OnNext(Unopened(target));
}

void DesktopShell::SetClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), std::ssize(text)));
}

void ShellStandIn::OpenUrl(std::string_view url) {
    if (url.starts_with(AssetScheme) && !assets::Exists(url.substr(AssetScheme.size()))) {
        throw ContentException("There is no document " + std::string(url));
    }
    _control.Note("shell: open " + std::string(url));
    if (!_control.IsFailing(Service::Shell)) return;
    _control.Later([this, target = Target(url, _dataFolder)] { _onNotOpened.OnNext(Unopened(target)); });
}

void ShellStandIn::SetClipboardText(std::string_view text) {
    _control.Note("shell: copy " + std::string(text));
}

}  // namespace homeroom::device
