#include "platform/device/shell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/assets.h"
#include "platform/base/error_log.h"
#include "platform/device/stand_in_control.h"
#include "platform/files/data_folder.h"
#include "platform/host/internal/qt_application.h"
#include "platform/rx/disposable.h"

namespace {

/// What the next settings of a spawn's flags fail with, if not 0.
std::atomic<int> FailingSpawnFlags = 0;

}  // namespace

// Stands in for the C library's, so that a test can make the opener's setup fail.
extern "C" int posix_spawnattr_setflags(posix_spawnattr_t* attributes, short flags) noexcept {
    if (const int failure = FailingSpawnFlags.load(); failure != 0) return failure;
    using Real = int (*)(posix_spawnattr_t*, short);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "posix_spawnattr_setflags"));
    return real(attributes, flags);
}

namespace homeroom::device {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// Long enough for a script to start and end on a busy machine, short enough to outlast in a test.
constexpr auto HandOver = 1s;

/// A desktop's opener that notes what it was given and its process id, works for a while, notes that it is done and
/// ends as it is told.
class ShellTest : public Test {
protected:
    ShellTest() {
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "places");
    }
    ~ShellTest() override {
        _subscriptions.Dispose();
        std::filesystem::remove_all(_folder);
    }

    std::string Opener(int exitCode, std::chrono::milliseconds work = 0ms) {
        const auto path = _folder / "opener";
        std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << Path("given") << "\"\necho $$ > \""
                            << Path("id") << "\"\nsleep " << std::chrono::duration<double>(work).count() << "\ntouch \""
                            << Path("done") << "\"\nexit " << exitCode << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path.string();
    }
    std::string Path(const std::string& name) const { return (_folder / name).string(); }
    /// The opener's process id, once it has noted it.
    pid_t Id() const {
        pid_t id = 0;
        std::ifstream(_folder / "id") >> id;
        return id;
    }

    std::vector<std::string> Given() {
        std::ifstream file(_folder / "given");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    /// Runs the event loop until the condition holds; the bound only keeps a failing test from hanging.
    static void Until(const std::function<bool()>& condition) {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            ASSERT_LT(timer.elapsed(), 20'000) << "Waited in vain";
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(2ms);
        }
    }

    /// Opens the link and waits until the shell knows how it went.
    std::unique_ptr<DesktopShell> Open(const std::string& opener, const std::vector<std::string>& urls) {
        return Open(opener, urls, {.Places = {_folder / "places"}});
    }
    std::unique_ptr<DesktopShell> Open(const std::string& opener, const std::vector<std::string>& urls,
                                       DocumentCopying documents) {
        auto shell = std::make_unique<DesktopShell>(std::move(documents), opener, HandOver);
        shell->OnNotOpened()
            .Subscribe([this](const UnopenedLink& link) {
                _reports.push_back(link.Where.empty() ? "not copied to " + link.NotCopiedTo
                                                      : (link.IsMail ? "mail " : "link ") + link.Where);
            })
            .AddTo(_subscriptions);
        for (const auto& url : urls)
            shell->OpenUrl(url);
        return shell;
    }
    /// Has a stand-in that cannot open links copy a document, and answers the place where it made the copy.
    std::filesystem::path PlaceOfCopy(DocumentCopying documents) {
        StandInControl control;
        control.SetFailing(Service::Shell, true);
        ShellStandIn shell(control, std::move(documents));
        std::vector<std::string> where;
        rx::CompositeDisposable subscription;
        shell.OnNotOpened()
            .Subscribe([&](const UnopenedLink& link) { where.push_back(link.Where); })
            .AddTo(subscription);
        shell.OpenUrl("asset:documents/privacy.html");
        control.DeliverAnswers();
        subscription.Dispose();
        EXPECT_EQ(where.size(), 1);
        return where.empty() ? "" : std::filesystem::path(where[0]).parent_path().parent_path();
    }
    void Decide(const DesktopShell& shell) {
        Until([&] { return shell.Undecided() == 0; });
    }

    const bool _qt = (host::EnsureQtApplication(), true);
    // Each test its own, for they may run side by side, and short, as the places for documents must be.
    const std::filesystem::path _folder = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "hr-shell-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) throw std::system_error(errno, std::generic_category(), folder);
        return std::filesystem::path(folder);
    }();
    /// What the shell reported as not opened, as "mail WHERE", "link WHERE" or "not copied to PLACE".
    std::vector<std::string> _reports;
    std::vector<std::string> _lines;
    rx::CompositeDisposable _subscriptions;
    error_log::Listener _listener{[this](std::string_view line) { _lines.emplace_back(line); }};
};

TEST_F(ShellTest, HandsTheLinkToTheOpenerAsOneArgument) {
    auto shell = Open(Opener(0), {"https://example.org/a b;true"});
    Decide(*shell);
    EXPECT_THAT(_reports, IsEmpty());
    EXPECT_THAT(_lines, IsEmpty());
    EXPECT_THAT(Given(), ElementsAre("1", "https://example.org/a%20b;true"));
}

TEST_F(ShellTest, SaysSoWhenNothingCanOpenADocument) {
    auto shell = Open(Opener(3), {"asset:documents/privacy.html"});
    Decide(*shell);
    ASSERT_THAT(_reports, ElementsAre(StartsWith("link " + Path("places/homeroom-"))));
    const std::string copy = _reports[0].substr(5);
    EXPECT_THAT(copy, EndsWith("/privacy.html"));
    EXPECT_THAT(Given(), ElementsAre("1", "file://" + copy));
    EXPECT_THAT(_lines,
                ElementsAre("Nothing could open " + copy + ": " + Path("opener") + " ended with exit status 3."));
}

TEST_F(ShellTest, KeepsOneFolderOfCopiesWhereOnlyThePlayerCanReadThemAndWritesEachAnew) {
    const std::filesystem::path places = _folder / "places";
    auto shell = Open(Opener(3), {"asset:documents/privacy.html"});
    Decide(*shell);
    ASSERT_EQ(_reports.size(), 1);
    // Held open, so that its inode cannot be given to the next copy.
    const int first = open(_reports[0].substr(5).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(first, 0);
    shell->OpenUrl("asset:documents/privacy.html");
    Decide(*shell);
    ASSERT_EQ(_reports.size(), 2);
    EXPECT_EQ(_reports[0], _reports[1]);
    const std::filesystem::path copy = _reports[1].substr(5);
    EXPECT_EQ(copy.parent_path().parent_path(), places);
    std::ifstream file(copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), assets::Read("documents/privacy.html"));
    struct stat status{};
    // Written as a new file, not into the one that a browser may still read.
    ASSERT_EQ(fstat(first, &status), 0);
    EXPECT_EQ(status.st_nlink, 0);
    close(first);
    ASSERT_EQ(lstat(copy.parent_path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0700);
    ASSERT_EQ(lstat(copy.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0600);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(places)), 1);

    shell.reset();
    EXPECT_TRUE(std::filesystem::is_empty(places));
}

// What runs before this one left is cleared, but for what may be another's or what a game still running holds.
TEST_F(ShellTest, ClearsTheFoldersOfCopiesThatEarlierRunsLeft) {
    const std::filesystem::path places = _folder / "places";
    const std::filesystem::path outside = _folder / "outside";
    std::filesystem::create_directory(outside);
    std::ofstream(outside / "kept") << "not the game's";
    std::filesystem::create_directory_symlink(outside, places / "homeroom-Link01");
    std::ofstream(places / "homeroom-File01") << "a file";
    // Copies, as an earlier run leaves them, under names that are the pattern's or only look like it.
    for (const char* name : {"homeroom-abc123", "homeroom-Held01", "homeroom-Other1", "homeroom-abc12",
                             "homeroom-abc1234", "homeroom-abc_12", "homeroom_abc123", "xhomeroom-abc123"}) {
        std::filesystem::create_directory(places / name);
        std::ofstream(places / name / "privacy.html") << "an earlier copy";
    }
    std::filesystem::create_directory_symlink(outside, places / "homeroom-abc123" / "terms.html");
    // Not copies: something else of ours that takes the same pattern of names, a data folder made for a test.
    std::filesystem::create_directory(places / "homeroom-Empty1");
    std::filesystem::create_directory(places / "homeroom-Data01");
    std::ofstream(places / "homeroom-Data01" / "privacy.html") << "a copy";
    std::ofstream(places / "homeroom-Data01" / "savegame.json") << "{}";
    std::filesystem::create_directories(places / "homeroom-Tree01" / "documents");
    std::ofstream(places / "homeroom-Tree01" / "terms.html") << "a copy";
    const int held = open((places / "homeroom-Held01").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    const bool otherOwner = chown((places / "homeroom-Other1").c_str(), 4242, 4242) == 0;

    auto shell = Open(Opener(3), {"asset:documents/privacy.html"});
    Decide(*shell);
    ASSERT_THAT(_reports, ElementsAre(StartsWith("link " + places.string() + "/homeroom-")));
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(places))
        names.insert(entry.path().filename().string());
    names.erase(std::filesystem::path(_reports[0].substr(5)).parent_path().filename().string());
    std::set<std::string> kept{"homeroom-Held01",  "homeroom-Link01", "homeroom-File01", "homeroom-abc12",
                               "homeroom-abc1234", "homeroom-abc_12", "homeroom_abc123", "xhomeroom-abc123",
                               "homeroom-Empty1",  "homeroom-Data01", "homeroom-Tree01"};
    if (otherOwner) kept.insert("homeroom-Other1");
    EXPECT_EQ(names, kept);
    EXPECT_TRUE(std::filesystem::exists(outside / "kept"));
    close(held);
}

TEST_F(ShellTest, TakesTheFirstPlaceThatCanHoldADocumentAndSaysSoWhenNoneCan) {
    std::ofstream(_folder / "file") << "in the way";
    const std::filesystem::path file = _folder / "file";
    const std::filesystem::path missing = _folder / "missing";
    const std::filesystem::path tooLong = _folder / std::string(64, 'a');
    const std::filesystem::path longName = _folder / std::string(25, 'a');
    std::filesystem::create_directory(tooLong);
    std::filesystem::create_directory(longName);
    const std::filesystem::path good = _folder / "places";
    {
        auto shell = Open(Opener(3), {"asset:documents/terms.html"},
                          {.Places = {"relative", tooLong, longName, file, missing, good}});
        Decide(*shell);
        EXPECT_THAT(_reports, ElementsAre(StartsWith("link " + good.string() + "/homeroom-")));
        EXPECT_TRUE(std::filesystem::is_empty(tooLong));
        EXPECT_TRUE(std::filesystem::is_empty(longName));
        // Passed over as the log says it was.
        EXPECT_THAT(_lines, ElementsAre(HasSubstr("ended with exit status 3")));
    }
    _reports.clear();
    _lines.clear();
    std::filesystem::remove(Path("given"));
    auto shell = Open(Opener(0), {"asset:documents/terms.html"}, {.Places = {file, missing}});
    Decide(*shell);
    EXPECT_THAT(_reports, ElementsAre("not copied to " + missing.string()));
    EXPECT_THAT(_lines, ElementsAre("Could not copy documents/terms.html for other programs to read: " + file.string() +
                                    ": Not a directory; " + missing.string() + ": No such file or directory."));
    EXPECT_THAT(Given(), IsEmpty());
}

// Where it finds no desktop, xdg-open runs a browser and ends as it does, or tries the next browser and ends with 3.
TEST_F(ShellTest, TakesALinkForOpenedOnceSomethingShowsIt) {
    for (const int exitCode : {3, 4}) {
        _reports.clear();
        std::filesystem::remove(Path("done"));
        auto shell = Open(Opener(exitCode, 2 * HandOver), {"https://example.org/homeroom"});
        Decide(*shell);
        Until([&] { return std::filesystem::exists(Path("done")); });
        // Reaped once it has ended.
        const pid_t id = Id();
        Until([&] { return kill(id, 0) != 0; });
        EXPECT_THAT(_reports, IsEmpty()) << exitCode;
        EXPECT_THAT(_lines, IsEmpty()) << exitCode;
    }
}

TEST_F(ShellTest, SaysSoWhenThereIsNoOpener) {
    auto shell = Open(Path("missing"), {"mailto:help@example.org?subject=Hi&body=x", "https://example.org/homeroom"});
    Until([&] { return _reports.size() == 2; });
    EXPECT_THAT(_reports, UnorderedElementsAre("mail help@example.org", "link https://example.org/homeroom"));
    const std::string notStarted = Path("missing") + " could not be started (No such file or directory).";
    EXPECT_THAT(_lines, UnorderedElementsAre("No program is set up to open mailto links: " + notStarted,
                                             "No program is set up to open https links: " + notStarted));
}

TEST_F(ShellTest, SaysSoWhenTheOpenerCannotBeSetUp) {
    FailingSpawnFlags = ENOMEM;
    auto shell = Open(Opener(0), {"https://example.org/homeroom"});
    FailingSpawnFlags = 0;
    Until([&] { return _reports.size() == 1; });
    EXPECT_THAT(_reports, ElementsAre("link https://example.org/homeroom"));
    EXPECT_THAT(_lines, ElementsAre("Could not open https://example.org/homeroom: posix_spawnattr_setflags failed "
                                    "(Cannot allocate memory)."));
    EXPECT_THAT(Given(), IsEmpty());
}

/// A place whose calls are held until it is let go, as on a network that has gone.
struct HeldPlace {
    std::mutex Mutex;
    std::condition_variable Changed;
    bool LetGo = false;
    int Entered = 0;
    int Inside = 0;
};

TEST_F(ShellTest, PassesOverAPlaceThatDoesNotAnswer) {
    const std::filesystem::path hung = _folder / "hung";
    const std::filesystem::path good = _folder / "places";
    std::filesystem::create_directory(hung);
    const auto held = std::make_shared<HeldPlace>();
    const auto goodFails = std::make_shared<std::atomic<bool>>(false);
    constexpr auto Limit = 200ms;
    DocumentCopying documents{
        .Places = {hung, good},
        .Limit = Limit,
        .Write = [held, goodFails, hung = hung.string() + "/"](const std::string& folder, const std::string& name,
                                                               std::string_view content) -> std::optional<std::string> {
            if (folder.starts_with(hung)) {
                std::unique_lock lock(held->Mutex);
                ++held->Entered;
                ++held->Inside;
                held->Changed.wait(lock, [&] { return held->LetGo; });
                --held->Inside;
                held->Changed.notify_all();
                return std::nullopt;
            }
            if (*goodFails) return "No space left on device";
            std::ofstream(std::filesystem::path(folder) / name) << content;
            return std::nullopt;
        }};
    QElapsedTimer timer;
    timer.start();
    auto shell = Open(Opener(3), {"asset:documents/privacy.html"}, documents);
    Until([&] { return !_reports.empty(); });
    EXPECT_GE(timer.elapsed(), Limit.count());
    EXPECT_LT(timer.elapsed(), 10 * Limit.count());
    EXPECT_THAT(_reports, ElementsAre(StartsWith("link " + good.string() + "/homeroom-")));

    // Where no other place takes it, the player hears of it as of any copy that could not be made.
    *goodFails = true;
    _lines.clear();
    shell->OpenUrl("asset:documents/privacy.html");
    Until([&] { return _reports.size() == 2; });
    EXPECT_EQ(_reports[1], "not copied to " + good.string());
    EXPECT_THAT(_lines,
                ElementsAre("Could not copy documents/privacy.html for other programs to read: " + hung.string() +
                            ": does not answer; " + good.string() + ": No space left on device."));
    Decide(*shell);

    // One thread of ours is held there at most, and what it holds outlives the shell.
    shell.reset();
    EXPECT_TRUE(std::filesystem::is_empty(good));
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(hung)), 1);
    std::unique_lock lock(held->Mutex);
    EXPECT_EQ(held->Entered, 1);
    held->LetGo = true;
    held->Changed.notify_all();
    held->Changed.wait(lock, [&] { return held->Inside == 0; });
}

// Nothing of the game's is written into the data folder, wherever links lead: a place beside it is another place.
TEST_F(ShellTest, PassesOverEveryPlaceWithinTheDataFolder) {
    const std::filesystem::path data = _folder / "homeroom";
    const std::filesystem::path fallback = _folder / "places";
    for (const char* name : {"homeroom/inside", "homeroom2", "beside", "real"})
        std::filesystem::create_directories(_folder / name);
    std::filesystem::create_directory_symlink("homeroom", _folder / "link");
    std::filesystem::create_directory_symlink("real", _folder / "later");
    const struct {
        std::filesystem::path Place;
        std::filesystem::path DataFolder;
        std::filesystem::path Taken;
    } cases[] = {
        {data, data, fallback},
        {_folder / "link", data, fallback},
        {data / "inside", data, fallback},
        {_folder / "link" / "inside", data, fallback},
        {data / "inside", _folder / "link/", fallback},
        {_folder / "homeroom2", data, _folder / "homeroom2"},
        {_folder / "beside", data, _folder / "beside"},
        {_folder, data, _folder},
        // Not made yet, and so taken as far as its path leads.
        {_folder / "real", _folder / "later" / "homeroom", _folder / "real"},
        {_folder / "real", _folder / "later", fallback},
    };
    for (const auto& [place, dataFolder, taken] : cases) {
        SCOPED_TRACE(place.string() + " with " + dataFolder.string());
        // As its owner gives it.
        EXPECT_EQ(PlaceOfCopy(
                      {.Places = {place, fallback}, .DataFolder = files::DataFolder::RealPathOf(dataFolder.string())}),
                  taken);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
            EXPECT_THAT(entry.path().filename().string(), Not(StartsWith("homeroom-")));
    }
}

// The data folder may hold every call made into it, and a look into it would hold the place's thread until the place
// is passed over as one that does not answer: the shell never looks, and compares the names of the real path that
// the folder's owner resolved at start. So a place that only a look into the data folder would show to be it is
// taken.
TEST_F(ShellTest, NeverLooksIntoTheDataFolder) {
    const std::filesystem::path place = _folder / "places";
    std::filesystem::create_directory_symlink(place, _folder / "link");
    EXPECT_EQ(PlaceOfCopy({.Places = {place}, .DataFolder = _folder / "link", .Limit = 200ms}), place);
}

// Without a window, a document is copied as on the desktop, and the copies go as the stand-in does.
TEST_F(ShellTest, TheStandInCopiesADocumentAsTheDesktopDoes) {
    std::ofstream(_folder / "file") << "in the way";
    const std::filesystem::path places = _folder / "places";
    const struct {
        std::filesystem::path Place;
        bool Failing;
        Matcher<const std::vector<std::string>&> Reports;
        size_t Lines;
    } cases[] = {
        {places, true, ElementsAre(StartsWith("link " + places.string() + "/homeroom-")), 0},
        {places, false, IsEmpty(), 0},
        {_folder / "file", false, ElementsAre("not copied to " + Path("file")), 1},
    };
    for (const auto& [place, failing, reports, lines] : cases) {
        SCOPED_TRACE(place.string() + (failing ? ", failing" : ""));
        _reports.clear();
        _lines.clear();
        StandInControl control;
        control.SetFailing(Service::Shell, failing);
        {
            ShellStandIn shell(control, {.Places = {place}});
            shell.OnNotOpened()
                .Subscribe([this](const UnopenedLink& link) {
                    _reports.push_back(link.Where.empty() ? "not copied to " + link.NotCopiedTo : "link " + link.Where);
                })
                .AddTo(_subscriptions);
            shell.OpenUrl("asset:documents/privacy.html");
            EXPECT_THAT(_reports, IsEmpty());
            control.DeliverAnswers();
            EXPECT_THAT(_reports, reports);
            EXPECT_EQ(_lines.size(), lines);
            EXPECT_EQ(std::filesystem::is_empty(places), place != places);
        }
        EXPECT_TRUE(std::filesystem::is_empty(places));
    }
}

// As the game quits, a browser that the opener runs in the foreground goes on, and nothing is said of it.
TEST_F(ShellTest, LeavesTheOpenerAloneAsTheGameEnds) {
    auto shell = Open(Opener(1, 2 * HandOver), {"https://example.org/homeroom"});
    Until([&] { return Id() != 0; });
    const pid_t id = Id();
    // Out of reach of a Ctrl+C or a closed terminal that ends the game.
    EXPECT_NE(getsid(id), getsid(0));
    shell.reset();

    Until([&] { return std::filesystem::exists(Path("done")); });
    // The game's own until it ends too: nothing else has waited for it.
    int status = 0;
    ASSERT_EQ(waitpid(id, &status, 0), id);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "Killed";
    for (int i = 0; i < 100; ++i)
        QCoreApplication::processEvents();
    EXPECT_THAT(_reports, IsEmpty());
    EXPECT_THAT(_lines, IsEmpty());
}

}  // namespace
}  // namespace homeroom::device
