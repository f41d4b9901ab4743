#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rx/subject.h"

class QTimer;

namespace homeroom::device {

class StandInControl;

/// A link that nothing on this computer could open, and where the player can find it without us.
struct UnopenedLink {
    /// The web address, the mail address, or the path of the copy of a shipped document.
    std::string Where;
    bool IsMail = false;
};

/// The player's other programs.
class IShell {
public:
    virtual ~IShell() = default;

    /// Opens a web or mail link. "asset:documents/privacy.html" opens a document that ships with the game.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void SetClipboardText(std::string_view text) = 0;
    /// On the main thread, some time after `OpenUrl`.
    virtual rx::Observable<UnopenedLink> OnNotOpened() const = 0;
};

/// Hands links to the desktop's opener, without a shell, and logs and reports it when the opener is missing or soon
/// fails. The opener runs apart from the game, in a session of its own: quitting leaves it and what it shows alone.
class DesktopShell final : public IShell {
public:
    /// An opener that hands the link over ends within moments. One still at work after `handOver` is showing the link
    /// itself (xdg-open runs a browser in its place where it finds no desktop), and how that ends tells nothing more.
    explicit DesktopShell(std::filesystem::path dataFolder, std::string opener = "xdg-open",
                          std::chrono::milliseconds handOver = std::chrono::seconds(3));
    ~DesktopShell() override;

    void OpenUrl(std::string_view url) override;
    void SetClipboardText(std::string_view text) override;
    rx::Observable<UnopenedLink> OnNotOpened() const override { return _onNotOpened; }
    /// The links whose openers have neither ended nor been at work for `handOver` yet.
    size_t Undecided() const;

private:
    struct Opener;

    void Watch();

    std::filesystem::path _dataFolder;
    std::string _opener;
    std::chrono::milliseconds _handOver;
    rx::Subject<UnopenedLink> _onNotOpened;
    std::vector<Opener> _openers;
    std::unique_ptr<QTimer> _watch;
};

/// For runs without a window: opens nothing, and notes "shell: open URL" in the journal. Told to fail, it reports the
/// link as not opened on the next frame.
class ShellStandIn final : public IShell {
public:
    ShellStandIn(StandInControl& control, std::filesystem::path dataFolder)
        : _control(control), _dataFolder(std::move(dataFolder)) {}

    void OpenUrl(std::string_view url) override;
    void SetClipboardText(std::string_view text) override;
    rx::Observable<UnopenedLink> OnNotOpened() const override { return _onNotOpened; }

private:
    StandInControl& _control;
    std::filesystem::path _dataFolder;
    rx::Subject<UnopenedLink> _onNotOpened;
};

}  // namespace homeroom::device
