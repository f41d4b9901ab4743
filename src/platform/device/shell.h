#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rx/subject.h"

class QTimer;
class QUrl;

namespace homeroom::device {

class StandInControl;

/// A link that nothing on this computer could open, and where the player can find it without us.
struct UnopenedLink {
    /// The web address, the mail address, or the path of the copy of a shipped document. Empty when no copy could be
    /// made.
    std::string Where;
    bool IsMail = false;
    /// Where a shipped document could not be copied for other programs to read, when it could not: "/tmp".
    std::string NotCopiedTo;
};

/// Where shipped documents are copied for other programs, tried in this order: the session's own folder
/// (`$XDG_RUNTIME_DIR`), `$TMPDIR`, and `/tmp`. Never the data folder.
std::vector<std::filesystem::path> DocumentPlaces();

/// How long a place for documents has to answer before the next is tried: one on a network that has gone may never.
constexpr std::chrono::milliseconds DocumentPlaceLimit{1500};

/// How a run copies shipped documents for other programs to read.
struct DocumentCopying {
    /// Writes the whole document as a new file of the folder, never through a link, on the thread of the copy. Gives
    /// nothing, or what failed.
    using Writer = std::function<std::optional<std::string>(const std::string& folder, const std::string& name,
                                                            std::string_view content)>;

    std::vector<std::filesystem::path> Places = DocumentPlaces();
    /// The data folder's real path (`files::DataFolder::RealPath`), never written into: a place that is it or lies
    /// within it, once the place's links are followed, is passed over. Only names are compared, so that a data folder
    /// that holds its calls holds no copy.
    std::filesystem::path DataFolder;
    std::chrono::milliseconds Limit = DocumentPlaceLimit;
    /// Empty for the file layer's own.
    Writer Write;
};

/// The folders of one run's copies, shared with the threads that make them.
class DocumentFolders;

/// The player's other programs.
class IShell {
public:
    virtual ~IShell() = default;

    /// Opens a web or mail link. "asset:documents/privacy.html" opens a copy of a document that ships with the game,
    /// written anew each time into the run's folder in one of the `DocumentPlaces`.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void SetClipboardText(std::string_view text) = 0;
    /// On the main thread, some time after `OpenUrl`.
    virtual rx::Observable<UnopenedLink> OnNotOpened() const = 0;
};

/// Hands links to the desktop's opener, without a shell, and logs and reports it when the opener is missing or soon
/// fails. The opener runs apart from the game, in a session of its own: quitting leaves it and what it shows alone.
/// A shipped document is copied on a thread of its own, and handed over once the copy is made; the run's copies go as
/// the shell ends, and those of earlier runs with the first copy.
class DesktopShell final : public IShell {
public:
    /// An opener that hands the link over ends within moments. One still at work after `handOver` is showing the link
    /// itself (xdg-open runs a browser in its place where it finds no desktop), and how that ends tells nothing more.
    explicit DesktopShell(DocumentCopying documents = {}, std::string opener = "xdg-open",
                          std::chrono::milliseconds handOver = std::chrono::seconds(3));
    ~DesktopShell() override;

    void OpenUrl(std::string_view url) override;
    void SetClipboardText(std::string_view text) override;
    rx::Observable<UnopenedLink> OnNotOpened() const override { return _onNotOpened; }
    /// The links whose documents are still being copied, or whose openers have neither ended nor been at work for
    /// `handOver` yet.
    size_t Undecided() const;

private:
    struct Opener;
    struct Copying;

    void Start(const QUrl& target);
    void Watch();

    std::shared_ptr<DocumentFolders> _documents;
    std::string _opener;
    std::chrono::milliseconds _handOver;
    rx::Subject<UnopenedLink> _onNotOpened;
    std::vector<Copying> _copying;
    std::vector<Opener> _openers;
    std::unique_ptr<QTimer> _watch;
};

/// For runs without a window: opens nothing, and notes "shell: open URL" in the journal. A shipped document is copied
/// as on the desktop, on the next frame, so that the same script gives the same game, and a copy that cannot be made is
/// reported; told to fail, it reports the link as not opened on the next frame. Its copies go as it ends.
class ShellStandIn final : public IShell {
public:
    explicit ShellStandIn(StandInControl& control, DocumentCopying documents = {});
    ~ShellStandIn() override;

    void OpenUrl(std::string_view url) override;
    void SetClipboardText(std::string_view text) override;
    rx::Observable<UnopenedLink> OnNotOpened() const override { return _onNotOpened; }

private:
    StandInControl& _control;
    std::shared_ptr<DocumentFolders> _documents;
    rx::Subject<UnopenedLink> _onNotOpened;
};

}  // namespace homeroom::device
