#include "platform/device/shell.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/assets.h"
#include "platform/base/error_log.h"
#include "platform/device/stand_in_control.h"
#include "platform/files/file_system.h"

namespace homeroom::device {

/// A shipped document copied for other programs to read, or why it could not be.
struct DocumentCopy {
    std::filesystem::path Path;
    /// Each place that was tried in vain, and why: "/tmp: Permission denied".
    std::vector<std::pair<std::string, std::string>> Failures;
};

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
            // The folder goes with the run's copies.
        }
        return error.Message();
    }
}

/// Whether the place, once its links are followed, is the folder or lies within it. The folder is its real path, and
/// only its names are compared: the data folder may be held, and its owner alone calls into it.
bool IsWithin(const std::filesystem::path& place, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(place, error);
    // A place that is not there cannot hold a copy, and says why as the copy is tried.
    if (error) return false;
    std::filesystem::path realFolder = folder.lexically_normal();
    if (!realFolder.has_filename() && realFolder.has_relative_path()) realFolder = realFolder.parent_path();
    // By whole names, so that "/x/homeroom2" does not lie within "/x/homeroom".
    return std::mismatch(realFolder.begin(), realFolder.end(), real.begin(), real.end()).first == realFolder.end();
}

/// Whether a name is one that `mkdtemp` gives a folder of copies: "homeroom-" and six letters or digits.
bool IsNameOfCopies(const std::string& name) {
    constexpr std::string_view Prefix = "homeroom-";
    return name.size() == Prefix.size() + 6 && name.starts_with(Prefix) &&
           std::all_of(name.begin() + std::ssize(Prefix), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

/// Whether the path still names the folder that the descriptor holds.
bool StillNames(const std::string& path, int descriptor) {
    struct stat named{};
    struct stat held{};
    return stat(path.c_str(), &named) == 0 && fstat(descriptor, &held) == 0 && S_ISDIR(named.st_mode) &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

/// Whether the folder holds copies of documents and nothing else: at least one, and no folder. Other things of ours
/// take names of the same pattern, a data folder made for a test among them.
bool HoldsOnlyCopies(const std::filesystem::path& folder) {
    std::error_code error;
    size_t copies = 0;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        const std::filesystem::file_type type = entry->symlink_status(ignored).type();
        if ((type != std::filesystem::file_type::regular && type != std::filesystem::file_type::symlink) ||
            entry->path().extension() != ".html") {
            return false;
        }
        ++copies;
    }
    return !error && copies > 0;
}

/// Removes the folders of copies that earlier runs left in the place: only real folders of this user, of the very
/// pattern of their names, holding only copies, that no running game holds; and what they hold without following a
/// link.
void ClearLeftBehind(const std::filesystem::path& place, const std::string& own) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(place, error), end; !error && entry != end; entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        std::error_code ignored;
        if (path == own || !IsNameOfCopies(path.filename().string()) ||
            entry->symlink_status(ignored).type() != std::filesystem::file_type::directory) {
            continue;
        }
        const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0) continue;
        struct stat status{};
        // A game still running holds its folder's lock.
        if (fstat(folder, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
            flock(folder, LOCK_EX | LOCK_NB) == 0 && HoldsOnlyCopies(path)) {
            std::filesystem::remove_all(path, ignored);
        }
        close(folder);
    }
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

/// Other programs cannot look into ours, so they are given copies, in a folder that only the player can enter, made
/// for the run in the first place that takes it and locked for as long as the run keeps it. A place may stop
/// answering (a network that has gone), so each is tried on a thread of its own, and no longer waited for than the
/// limit; that thread holds all that it touches, so it may outlive the shell. Only one thread at a time is at work in a
/// place, and only it touches the place's folder and lock.
class DocumentFolders : public std::enable_shared_from_this<DocumentFolders> {
public:
    explicit DocumentFolders(DocumentCopying copying)
        : _dataFolder(std::move(copying.DataFolder)),
          _limit(copying.Limit),
          _write(copying.Write ? std::move(copying.Write) : WriteNew) {
        for (std::filesystem::path& place : copying.Places)
            _places.push_back({std::move(place)});
    }
    ~DocumentFolders() {
        for (const Place& place : _places) {
            if (place.Lock >= 0) close(place.Lock);
        }
    }
    DocumentFolders(const DocumentFolders&) = delete;
    DocumentFolders& operator=(const DocumentFolders&) = delete;

    /// Copies the document into the first place that takes it.
    DocumentCopy Copy(std::string_view asset, std::string_view content) {
        const std::string name = std::filesystem::path(asset).filename().string();
        DocumentCopy copy;
        for (size_t index = 0; index < _places.size(); ++index) {
            const std::filesystem::path& place = _places[index].Path;
            if (!place.is_absolute() || !IsShortEnough(place)) continue;
            Attempt attempt = InPlace(index, [this, index, name, content] { return CopyInto(index, name, content); });
            if (attempt.Failure.empty()) {
                copy.Path = std::move(attempt.Copy);
                return copy;
            }
            copy.Failures.emplace_back(place.string(), std::move(attempt.Failure));
        }
        if (copy.Failures.empty()) {
            copy.Failures.emplace_back(_places.empty() ? "" : _places.back().Path.string(),
                                       "no place that can be used");
        }
        return copy;
    }

    /// Removes the run's folders, but for one where a thread of ours still waits for an answer, and makes no more.
    void Clear() {
        std::vector<size_t> made;
        {
            const std::lock_guard lock(_mutex);
            _cleared = true;
            for (size_t index = 0; index < _places.size(); ++index) {
                if (!_places[index].Folder.empty()) made.push_back(index);
            }
        }
        for (const size_t index : made) {
            InPlace(index, [this, index] {
                Place& place = _places[index];
                std::error_code ignored;
                // Only the folder that the lock holds: one put in its place since is not ours.
                if (!place.Folder.empty() && StillNames(place.Folder, place.Lock)) {
                    std::filesystem::remove_all(place.Folder, ignored);
                }
                Forget(place);
                return Attempt{};
            });
        }
    }

private:
    struct Place {
        std::filesystem::path Path;
        /// The run's folder of copies there, and the descriptor that holds its lock.
        std::string Folder;
        int Lock = -1;
        bool LeftBehindCleared = false;
        /// Since when a thread of ours has been at work there, while one is.
        std::optional<std::chrono::steady_clock::time_point> BusySince;
    };
    /// A copy made, or why it was not.
    struct Attempt {
        std::filesystem::path Copy;
        std::string Failure;
    };

    /// Runs the work in the place on a thread of its own, once no other is at work there, and waits no longer than
    /// the limit for either.
    Attempt InPlace(size_t index, const std::function<Attempt()>& work) {
        std::unique_lock lock(_mutex);
        Place& place = _places[index];
        const Attempt unanswered{.Failure = "does not answer"};
        // So a place that holds its calls holds one thread of ours at most.
        if (place.BusySince &&
            !_changed.wait_until(lock, *place.BusySince + _limit, [&] { return !place.BusySince; })) {
            return unanswered;
        }
        place.BusySince = std::chrono::steady_clock::now();
        const auto done = std::make_shared<std::optional<Attempt>>();
        const auto run = [self = shared_from_this(), index, work, done] {
            Attempt attempt = work();
            const std::lock_guard lock(self->_mutex);
            *done = std::move(attempt);
            self->_places[index].BusySince.reset();
            self->_changed.notify_all();
        };
        try {
            std::thread(run).detach();
        } catch (const std::system_error&) {
            // Better a wait without a bound than a document that cannot be read.
            lock.unlock();
            run();
            lock.lock();
        }
        if (!_changed.wait_for(lock, _limit, [&] { return done->has_value(); })) return unanswered;
        return std::move(**done);
    }

    /// On the place's thread.
    Attempt CopyInto(size_t index, const std::string& name, std::string_view content) {
        Place& place = _places[index];
        const bool made = place.Folder.empty() || !StillNames(place.Folder, place.Lock);
        if (made) {
            if (std::optional<std::string> failure = MakeFolder(place)) return {.Failure = std::move(*failure)};
        }
        if (std::optional<std::string> failure = _write(place.Folder, name, content)) {
            if (made) {
                rmdir(place.Folder.c_str());
                Forget(place);
            }
            return {.Failure = std::move(*failure)};
        }
        return {.Copy = std::filesystem::path(place.Folder) / name};
    }

    /// Makes the run's folder in the place, and clears what earlier runs left there. Gives nothing, or what failed.
    std::optional<std::string> MakeFolder(Place& place) {
        Forget(place);
        {
            const std::lock_guard lock(_mutex);
            if (_cleared) return "the game is ending";
        }
        if (!_dataFolder.empty() && IsWithin(place.Path, _dataFolder)) return "within the data folder";
        // Another game that clears the folder as one left behind, between its making and its lock, holds the lock
        // itself, or has removed it: then a new one is made.
        for (int tries = 1;; ++tries) {
            std::string folder = (place.Path / "homeroom-XXXXXX").string();
            if (mkdtemp(folder.data()) == nullptr) return Reason(errno);
            const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (lock < 0) {
                const int error = errno;
                if (error == ENOENT && tries < 3) continue;
                rmdir(folder.c_str());
                return Reason(error);
            }
            // Where the system has no such locks, the folder is used all the same.
            if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
                close(lock);
                if (tries < 3) continue;
                return Reason(EWOULDBLOCK);
            }
            if (!StillNames(folder, lock)) {
                close(lock);
                if (tries < 3) continue;
                return Reason(ENOENT);
            }
            const std::lock_guard held(_mutex);
            place.Folder = std::move(folder);
            place.Lock = lock;
            break;
        }
        if (!place.LeftBehindCleared) {
            place.LeftBehindCleared = true;
            ClearLeftBehind(place.Path, place.Folder);
        }
        return std::nullopt;
    }

    void Forget(Place& place) {
        if (place.Lock >= 0) close(place.Lock);
        const std::lock_guard lock(_mutex);
        place.Lock = -1;
        place.Folder.clear();
    }

    std::vector<Place> _places;
    std::filesystem::path _dataFolder;
    std::chrono::milliseconds _limit;
    DocumentCopying::Writer _write;
    std::mutex _mutex;
    std::condition_variable _changed;
    /// Whether the shell has ended, and its copies gone.
    bool _cleared = false;
};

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

DesktopShell::DesktopShell(DocumentCopying documents, std::string opener, std::chrono::milliseconds handOver)
    : _documents(std::make_shared<DocumentFolders>(std::move(documents))),
      _opener(std::move(opener)),
      _handOver(handOver),
      _watch(std::make_unique<QTimer>()) {
    QObject::connect(_watch.get(), &QTimer::timeout, [this] { Watch(); });
}

// What is still at work is left to itself: the system takes over the openers as the game ends, and a copy that is
// still being made ends on its own thread, which holds all that it needs.
DesktopShell::~DesktopShell() {
    _documents->Clear();
}

void DesktopShell::OpenUrl(std::string_view url) {
    if (url.starts_with(AssetScheme)) {
        // The folders may be slow to answer, so the copy is made off the frame and looked for as the openers are.
        const std::string asset(url.substr(AssetScheme.size()));
        const std::string_view content = assets::Read(asset);
        const auto copy = std::make_shared<std::promise<DocumentCopy>>();
        _copying.push_back({asset, copy->get_future()});
        try {
            std::thread([copy, asset, content, documents = _documents] {
                copy->set_value(documents->Copy(asset, content));
            }).detach();
        } catch (const std::system_error&) {
            // Better a frame held up than a document that cannot be read.
            copy->set_value(_documents->Copy(asset, content));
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

ShellStandIn::ShellStandIn(StandInControl& control, DocumentCopying documents)
    : _control(control), _documents(std::make_shared<DocumentFolders>(std::move(documents))) {}

ShellStandIn::~ShellStandIn() {
    _documents->Clear();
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
        const DocumentCopy copy = _documents->Copy(asset, assets::Read(asset));
        if (copy.Path.empty()) return _onNotOpened.OnNext(NotCopied(asset, copy));
        if (failing) _onNotOpened.OnNext({copy.Path.string()});
    });
}

void ShellStandIn::SetClipboardText(std::string_view text) {
    _control.Note("shell: copy " + std::string(text));
}

}  // namespace homeroom::device
