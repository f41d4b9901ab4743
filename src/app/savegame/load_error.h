#pragma once

#include <string>
#include <string_view>

#include "platform/base/enum_names.h"
#include "platform/base/errors.h"
#include "platform/rx/subject.h"

namespace homeroom {

enum class LoadErrorReason {
    Unknown = 0,
    SavegameVersionTooHigh = 1,
    NoFile = 2,
    JsonParsing = 3,
    JsonMigrationObjectCreation = 4,
    NoVersion = 5,
    SavegameCreationError = 6,
    MigrationError = 7,
    EmptyJsonString = 8,
};
ENUM_NAMES(LoadErrorReason, Unknown, SavegameVersionTooHigh, NoFile, JsonParsing, JsonMigrationObjectCreation,
           NoVersion, SavegameCreationError, MigrationError, EmptyJsonString);

/// Why a savegame did not load.
class LoadError : public Exception {
public:
    LoadError(LoadErrorReason reason, const std::string& description, std::string_view data = {});
    /// The description gains a line with the cause, which may be null.
    LoadError(LoadErrorReason reason, const std::string& description, const Error& cause, std::string_view data = {});

    LoadErrorReason Reason() const { return _reason; }
    std::string Description() const { return Message(); }
    /// The text that failed, as far as it helps support.
    const std::string& Data() const { return _data; }
    std::string Text() const { return Description() + "\r\n" + _data; }

    /// False for a savegame that a later build may well load, and that therefore must not be replaced.
    bool IsBeyondRepair() const;

private:
    LoadErrorReason _reason;
    std::string _data;
};

/// What the error panel is told.
struct SavegameLoadingErrorDto {
    LoadErrorReason ErrorReason = LoadErrorReason::Unknown;
    std::string Text;
};

class ISavegameLoadingErrorHandlerTrigger {
public:
    virtual ~ISavegameLoadingErrorHandlerTrigger() = default;

    virtual rx::Observable<SavegameLoadingErrorDto> OnError() const = 0;
    virtual void OpenErrorPanel(const SavegameLoadingErrorDto& error) = 0;
};

class SavegameLoadingErrorHandlerTrigger final : public ISavegameLoadingErrorHandlerTrigger {
public:
    rx::Observable<SavegameLoadingErrorDto> OnError() const override { return _onError; }
    void OpenErrorPanel(const SavegameLoadingErrorDto& error) override { _onError.OnNext(error); }

private:
    rx::Subject<SavegameLoadingErrorDto> _onError;
};

}  // namespace homeroom
