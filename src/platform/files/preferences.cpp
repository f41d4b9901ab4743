#include "platform/files/preferences.h"

#include <utility>

#include <fmt/core.h>

#include "platform/base/error_log.h"
#include "platform/files/file_store.h"

namespace homeroom::files {
namespace {

constexpr const char* FileName = "preferences.json";

}  // namespace

Preferences::Preferences(FileStore& files) : _files(files) {
    try {
        if (const auto text = files.Read(FileName)) _values = json::Parse(*text).AsObject();
    } catch (const Exception& error) {
        error_log::Write(fmt::format("Starting without {}: {}", FileName, error.Message()));
    }
}

Preferences::~Preferences() {
    Save();
    _files.Flush();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const json::Value* value = _values.Find(key);
    return value && value->IsInteger() && std::in_range<int>(value->AsInt64()) ? value->AsInt() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return FindString(key).value_or(std::string(fallback));
}

std::optional<std::string> Preferences::FindString(std::string_view key) const {
    const json::Value* value = _values.Find(key);
    return value && value->IsString() ? std::optional(value->AsString()) : std::nullopt;
}

void Preferences::DeleteKey(std::string_view key) {
    _hasChanged |= _values.Remove(key);
}

void Preferences::Save() {
    if (!std::exchange(_hasChanged, false)) return;
    _files.WriteInBackground(FileName, _values.ToIndentedString(), [this](const Error& error) {
        _hasChanged = true;
        error_log::Write(error);
    });
}

void Preferences::Set(std::string_view key, json::Value value) {
    if (const json::Value* stored = _values.Find(key); stored && *stored == value) return;
    _values.Set(key, std::move(value));
    _hasChanged = true;
}

}  // namespace homeroom::files
