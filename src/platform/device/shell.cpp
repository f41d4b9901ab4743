#include "platform/device/shell.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/assets.h"
#include "platform/base/error_log.h"
#include "platform/device/stand_in_control.h"
#include "platform/files/file_system.h"

namespace homeroom::device {
namespace {

constexpr std::string_view AssetScheme = "asset:";
/// How often an opener is looked at while the game waits to hear how it went, and afterwards.
constexpr auto WatchInterval = std::chrono::milliseconds(50);
constexpr auto ReapInterval = std::chrono::seconds(1);
/// A place with a longer path, or a longer name in it, is passed over: so the path of a copy breaks into a few short
/// lines in a note, which stays large enough to read.
constexpr size_t LongestPlace = 64;
constexpr size_t LongestName = 24;

bool IsShortEnough(const std::filesystem::path& place) {
    return place.native().size() <= LongestPlace && std::ranges::all_of(place, [](const std::filesystem::path& name) {
               return name.native().size() <= LongestName;
           });
}

std::string Reason(int error) {
    return std::generic_category().message(error);
}

/// A shipped document copied for other programs to read, or why it could not be.
struct DocumentCopy {
    std::filesystem::path Path;
    /// Each place that was tried in vain, and why: "/tmp: Permission denied".
    std::vector<std::pair<std::string, std::string>> Failures;
};

/// Writes the whole document as a new file of the folder, never through a link. Gives nothing, or what failed.
std::optional<std::string> WriteNew(const std::string& folder, const std::string& name, std::string_view content) {
    files::DiskFileSystem fileSystem(folder);
    try {
        fileSystem.Write(name, content);
        return std::nullopt;
    } catch (const files::FileException& error) {
        try {
            fileSystem.Remove(name);
        } catch (const files::FileException&) {
            // The folder is left to the system, as the copies are.
        }
        return error.Message();
    }
}

/// Other programs cannot look into ours, so they are given a copy, in a folder that only the player can enter, made
/// new for it in the first place that takes it. May run on any thread.
DocumentCopy CopyDocument(std::string_view asset, std::string_view content,
                          const std::vector<std::filesystem::path>& places) {
    const std::string name = std::filesystem::path(asset).filename().string();
    DocumentCopy copy;
    for (const std::filesystem::path& place : places) {
        if (!place.is_absolute() || !IsShortEnough(place)) continue;
        std::string folder = (place / "homeroom-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) {
            copy.Failures.emplace_back(place.string(), Reason(errno));
            continue;
        }
        if (std::optional<std::string> failure = WriteNew(folder, name, content)) {
            rmdir(folder.c_str());
            copy.Failures.emplace_back(place.string(), std::move(*failure));
            continue;
        }
        copy.Path = std::filesystem::path(folder) / name;
        return copy;
    }
    if (copy.Failures.empty()) {
        copy.Failures.emplace_back(places.empty() ? "" : places.back().string(), "no place that can be used");
    }
    return copy;
}

/// Logs why a document could not be copied, and names to the player the last place tried, where the list ends.
UnopenedLink NotCopied(std::string_view asset, const DocumentCopy& copy) {
    std::string failures;
    for (const auto& [place, reason] : copy.Failures)
        failures += fmt::format("{}{}: {}", failures.empty() ? "" : "; ", place, reason);
    error_log::Write(fmt::format("Could not copy {} for other programs to read: {}.", asset, failures));
    return {.NotCopiedTo = copy.Failures.back().first};
}

/// What the player is told to look for: a mail link's address, without its subject and body.
UnopenedLink Unopened(const QUrl& target) {
    if (target.isLocalFile()) return {target.toLocalFile().toStdString()};
    if (target.scheme() == "mailto") return {target.path().toStdString(), true};
    return {target.toString().toStdString()};
}

}  // namespace

std::vector<std::filesystem::path> DocumentPlaces() {
    std::vector<std::filesystem::path> places;
    for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != 0) places.emplace_back(value);
    }
    // A fallback whose path stays short wherever the others lead.
    places.emplace_back("/tmp");
    return places;
}

/// A link handed to the opener, while the game still waits to hear how it went, or to reap the opener as it ends.
struct DesktopShell::Opener {
    pid_t Id = 0;
    std::chrono::steady_clock::time_point Started;
    QUrl Target;
    bool Decided = false;
};

/// A shipped document on its way to a place that other programs can read.
struct DesktopShell::Copying {
    std::string Asset;
    std::future<DocumentCopy> Copy;
};

DesktopShell::DesktopShell(std::vector<std::filesystem::path> documentPlaces, std::string opener,
                           std::chrono::milliseconds handOver)
    : _documentPlaces(std::move(documentPlaces)),
      _opener(std::move(opener)),
      _handOver(handOver),
      _watch(std::make_unique<QTimer>()) {
    QObject::connect(_watch.get(), &QTimer::timeout, [this] { Watch(); });
}

// What is still at work is left to itself: the system takes over the openers as the game ends, and a copy that is
// still being made ends on its own thread, which holds all that it needs.
DesktopShell::~DesktopShell() = default;

void DesktopShell::OpenUrl(std::string_view url) {
    if (url.starts_with(AssetScheme)) {
        // The folders may be slow to answer, so the copy is made off the frame and looked for as the openers are.
        const std::string asset(url.substr(AssetScheme.size()));
        const std::string_view content = assets::Read(asset);
        const auto copy = std::make_shared<std::promise<DocumentCopy>>();
        _copying.push_back({asset, copy->get_future()});
        try {
            std::thread([copy, asset, content, places = _documentPlaces] {
                copy->set_value(CopyDocument(asset, content, places));
            }).detach();
        } catch (const std::system_error&) {
            // Better a frame held up than a document that cannot be read.
            copy->set_value(CopyDocument(asset, content, _documentPlaces));
        }
    } else {
        Start(QUrl(QString::fromUtf8(url.data(), std::ssize(url))));
    }
    _watch->start(WatchInterval);
}

void DesktopShell::Start(const QUrl& target) {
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
}

size_t DesktopShell::Undecided() const {
    return _copying.size() + std::ranges::count(_openers, false, &Opener::Decided);
}

void DesktopShell::Watch() {
    const auto now = std::chrono::steady_clock::now();
    // Reported after the lists are settled, for whoever hears it may open another link.
    std::vector<UnopenedLink> notOpened;
    std::vector<QUrl> copied;
    std::erase_if(_copying, [&](Copying& copying) {
        if (copying.Copy.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        const DocumentCopy copy = copying.Copy.get();
        if (copy.Path.empty()) {
            notOpened.push_back(NotCopied(copying.Asset, copy));
        } else {
            copied.push_back(QUrl::fromLocalFile(QString::fromStdString(copy.Path.string())));
        }
        return true;
    });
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
            notOpened.push_back(Unopened(opener.Target));
        }
        return true;
    });
    for (const QUrl& target : copied)
        Start(target);
    if (_openers.empty() && _copying.empty()) {
        _watch->stop();
    } else if (Undecided() == 0) {
        // A browser may run for hours; its end only needs reaping.
        _watch->setInterval(ReapInterval);
    } else {
        _watch->setInterval(WatchInterval);
    }
    for (const UnopenedLink& link : notOpened)
        _onNotOpened.OnNext(link);
}

void DesktopShell::SetClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), std::ssize(text)));
}

ShellStandIn::~ShellStandIn() {
    for (const std::filesystem::path& copy : _copies) {
        std::error_code ignored;
        std::filesystem::remove(copy, ignored);
        std::filesystem::remove(copy.parent_path(), ignored);
    }
}

void ShellStandIn::OpenUrl(std::string_view url) {
    if (url.starts_with(AssetScheme) && !assets::Exists(url.substr(AssetScheme.size()))) {
        throw ContentException("There is no document " + std::string(url));
    }
    _control.Note("shell: open " + std::string(url));
    const bool failing = _control.IsFailing(Service::Shell);
    if (!url.starts_with(AssetScheme)) {
        if (failing) {
            _control.Later([this, target = QUrl(QString::fromUtf8(url.data(), std::ssize(url)))] {
                _onNotOpened.OnNext(Unopened(target));
            });
        }
        return;
    }
    _control.Later([this, failing, asset = std::string(url.substr(AssetScheme.size()))] {
        const DocumentCopy copy = CopyDocument(asset, assets::Read(asset), _documentPlaces);
        if (copy.Path.empty()) return _onNotOpened.OnNext(NotCopied(asset, copy));
        _copies.push_back(copy.Path);
        if (failing) _onNotOpened.OnNext({copy.Path.string()});
    });
}

void ShellStandIn::SetClipboardText(std::string_view text) {
    _control.Note("shell: copy " + std::string(text));
}

}  // namespace homeroom::device
