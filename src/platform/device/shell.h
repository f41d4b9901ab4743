#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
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

/// The player's other programs.
class IShell {
public:
    virtual ~IShell() = default;

    /// Opens a web or mail link. "asset:documents/privacy.html" opens a copy of a document that ships with the game,
    /// made new each time in a folder of its own in one of the `DocumentPlaces`.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void SetClipboardText(std::string_view text) = 0;
    /// On the main thread, some time after `OpenUrl`.
    virtual rx::Observable<UnopenedLink> OnNotOpened() const = 0;
};

/// Hands links to the desktop's opener, without a shell, and logs and reports it when the opener is missing or soon
/// fails. The opener runs apart from the game, in a session of its own: quitting leaves it and what it shows alone.
/// A shipped document is copied on a thread of its own, and handed over once the copy is made; the copies are left for
/// the system to clear, since a browser may show them after the game has ended.
class DesktopShell final : public IShell {
public:
    /// An opener that hands the link over ends within moments. One still at work after `handOver` is showing the link
    /// itself (xdg-open runs a browser in its place where it finds no desktop), and how that ends tells nothing more.
    explicit DesktopShell(std::vector<std::filesystem::path> documentPlaces = DocumentPlaces(),
                          std::string opener = "xdg-open",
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

    std::vector<std::filesystem::path> _documentPlaces;
    std::string _opener;
    std::chrono::milliseconds _handOver;
    rx::Subject<UnopenedLink> _onNotOpened;
    std::vector<Copying> _copying;
    std::vector<Opener> _openers;
    std::unique_ptr<QTimer> _watch;
};

/// For runs without a window: opens nothing, and notes "shell: open URL" in the journal. A shipped document is copied
/// as on the desktop, on the next frame, so that the same script gives the same game, and a copy that cannot be made is
/// reported; told to fail, it reports the link as not opened on the next frame. Nothing else reads its copies, so it
/// removes them as it ends.
class ShellStandIn final : public IShell {
public:
    explicit ShellStandIn(StandInControl& control, std::vector<std::filesystem::path> documentPlaces = DocumentPlaces())
        : _control(control), _documentPlaces(std::move(documentPlaces)) {}
    ~ShellStandIn() override;

    void OpenUrl(std::string_view url) override;
    void SetClipboardText(std::string_view text) override;
    rx::Observable<UnopenedLink> OnNotOpened() const override { return _onNotOpened; }

private:
    StandInControl& _control;
    std::vector<std::filesystem::path> _documentPlaces;
    std::vector<std::filesystem::path> _copies;
    rx::Subject<UnopenedLink> _onNotOpened;
};

}  // namespace homeroom::device
