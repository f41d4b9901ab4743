#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace homeroom::device {

class StandInControl;

/// The player's other programs.
class IShell {
public:
    virtual ~IShell() = default;

    /// Opens a web or mail link. "asset:documents/privacy.html" opens a document that ships with the game.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void SetClipboardText(std::string_view text) = 0;
};

/// Hands links to the desktop's opener, without a shell, and logs it when the opener is missing or fails: it starts
/// at once, but may find nothing that can open the link.
class DesktopShell final : public IShell {
public:
    explicit DesktopShell(std::filesystem::path dataFolder, std::string opener = "xdg-open")
        : _dataFolder(std::move(dataFolder)), _opener(std::move(opener)) {}

    void OpenUrl(std::string_view url) override;
    void SetClipboardText(std::string_view text) override;

private:
    std::filesystem::path _dataFolder;
    std::string _opener;
};

/// For runs without a window: opens nothing, and notes "shell: open URL" in the journal.
class ShellStandIn final : public IShell {
public:
    explicit ShellStandIn(StandInControl& control) : _control(control) {}

    void OpenUrl(std::string_view url) override;
    void SetClipboardText(std::string_view text) override;

private:
    StandInControl& _control;
};

}  // namespace homeroom::device
