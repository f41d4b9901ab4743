#pragma once

#include <optional>

#include "platform/di/deps.h"
#include "platform/di/scope.h"
#include "platform/time/time.h"

namespace homeroom {

namespace files {
class DataFolder;
class Preferences;
}  // namespace files
class IDisposer;
class IApplicationStateProvider;
class ITextBannerService;
class Loop;

/// Tells the player when the savegame has not been written for a while, and again now and then for as long as its
/// saves fail, as a folder turned read-only makes every one do; once a save has come through, no more. Saving goes on
/// meanwhile. Tells once, too, at the first save that comes through, that the preferences are not saved in this run,
/// where they could not be read. A data folder that has answered nothing for its silence limit while saves wait for it
/// is told of in play, again now and then while it lasts, and no more once it answers and a save comes through. Every
/// file of the folder that could not be read and has been moved aside is named.
/// A folder lost to another game is told by its own panel (`FolderHoldNotice`), and the saves that then fail by none:
/// no banner says that the game keeps trying. Nor does one while saving is suspended (a tutorial), when nothing is
/// tried: a save that has failed is told then once, as one that waits for the suspension's end, and no more until
/// saving resumes, whose save tells whether the folder takes writes again.
class ISaveFailureNotice {
public:
    virtual ~ISaveFailureNotice() = default;

    virtual void OnSaved() = 0;
    virtual void OnFailed() = 0;
    /// Saving is suspended, or resumes.
    virtual void OnSuspended(bool isSuspended) = 0;
};

struct SaveFailureNoticeDeps {
    Loop& _loop;
    IApplicationStateProvider& _applicationState;
    ITextBannerService& _textBannerService;
    const files::Preferences& _preferences;
    /// Whose silence, and whose files moved aside, are told; a savegame on files of its own has none.
    di::Optional<files::DataFolder> _dataFolder;
    IDisposer& _disposer;
};

class SaveFailureNotice final : public ISaveFailureNotice, public IInitializable, private SaveFailureNoticeDeps {
public:
    using Deps = SaveFailureNoticeDeps;
    explicit SaveFailureNotice(Deps deps) : Deps(deps) {}

    /// Three timed saves of the main file or so; one that fails now and then is not worth a word.
    static constexpr TimeSpan Patience = TimeSpan::FromSeconds(30);

    /// How often a silence that lasts is told again.
    static constexpr TimeSpan SilenceReminder = TimeSpan::FromSeconds(30);
    /// How often saves that go on failing are told again: as often as a silence.
    static constexpr TimeSpan FailureReminder = SilenceReminder;

    void Initialize() override;
    void OnSaved() override;
    void OnFailed() override;
    void OnSuspended(bool isSuspended) override;

private:
    void HearSilence();
    void RemindOfFailures();
    void TellOfFailures(TimeSpan now);
    /// Another game has taken the folder over, so that nothing more is saved there.
    bool IsLost() const;
    // --- Files that could not be read: each is named once, with the name that it is kept under.
    void TellOfUnreadableFilesKept();
    // ---

    std::optional<TimeSpan> _failingSince;
    std::optional<TimeSpan> _silenceToldAt;
    std::optional<TimeSpan> _failureToldAt;
    bool _isSuspended = false;
    /// A failure has been told as one that waits for saving to resume, since it was suspended.
    bool _isToldWhileSuspended = false;
    bool _isToldOfPreferences = false;
};

}  // namespace homeroom
