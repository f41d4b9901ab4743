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

class DesktopShell final : public IShell {
public:
    explicit DesktopShell(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

    void OpenUrl(std::string_view url) override;
    void SetClipboardText(std::string_view text) override;

private:
    std::filesystem::path _dataFolder;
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
