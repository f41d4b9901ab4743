#include "app/savegame/load_error.h"

namespace homeroom {
namespace {

// More than any real savegame, and little enough for the log and the error panel.
constexpr size_t MaxTextLength = 128 << 10;

}  // namespace

LoadError::LoadError(LoadErrorReason reason, const std::string& description, std::string_view data)
    : Exception(description.substr(0, MaxTextLength)), _reason(reason), _data(data.substr(0, MaxTextLength)) {}

LoadError::LoadError(LoadErrorReason reason, const std::string& description, const Error& cause, std::string_view data)
    : LoadError(reason, description + "\r\n" + (cause ? Describe(cause) : ""), data) {}

bool LoadError::IsBeyondRepair() const {
    return _reason != LoadErrorReason::SavegameVersionTooHigh && _reason != LoadErrorReason::MigrationError;
}

}  // namespace homeroom
