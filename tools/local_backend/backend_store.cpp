/*
 * Keeps players, accounts, savegames and events in files of one folder, so that they outlast a
 * restart. Each operation holds the lock from its read to its write, so two threads cannot both
 * build on the same old state. The lock is recursive because `Upload` calls `Savegame` while it
 * holds it.
 */
#include "local_backend/backend_store.h"

#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/core.h>

#include "platform/host/system_time.h"
#include "platform/json/mapping.h"
#include "platform/text/strings.h"

namespace homeroom::local_backend {
namespace {

constexpr const char* EventsFile = "events.jsonl";

std::string SavegameFile(const std::string& playerId) {
    return fmt::format("savegame-{}.json", playerId);
}

}  // namespace

std::string RandomToken() {
    std::random_device entropy;
    // Each draw has 32 bits and is padded to eight digits, so the length is fixed even when a draw
    // is small.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

BackendStore::BackendStore(const std::string& folder) : _folder(folder) {
    // An existing folder is kept with its files, so the store goes on where the last one stopped.
    std::filesystem::create_directories(folder);
}

std::string BackendStore::PlayerOf(const std::string& deviceId) {
    constexpr size_t IdDigits = 12;
    // A new id is drawn at every call, but `GetOrAdd` drops it if the device is known.
    return GetOrAdd("devices.json", deviceId, "p-" + RandomToken().substr(0, IdDigits));
}

std::string BackendStore::Link(const std::string& account, const std::string& playerId) {
    return GetOrAdd("accounts.json", account, playerId);
}

CloudSavegame BackendStore::Savegame(const std::string& playerId) {
    const std::scoped_lock lock(_lock);
    // A player without a file is read from an empty object, which leaves the version at 0.
    return json::Deserialize<CloudSavegame>(_files.Read(SavegameFile(playerId)).value_or("{}"));
}

bool BackendStore::Upload(const std::string& playerId, std::string body, std::string metadata,
                          std::optional<int> expectedVersion) {
    const std::scoped_lock lock(_lock);
    const int version = Savegame(playerId).Version;
    // Without an expected version the stored one is compared with itself and the upload goes
    // through. With version 3 stored, expecting 3 stores version 4, and expecting 2 changes
    // nothing.
    if (expectedVersion.value_or(version) != version) return false;
    const CloudSavegame savegame{version + 1, host::SystemUtcNow().ToString(), std::move(metadata), std::move(body)};
    _files.Write(SavegameFile(playerId), json::Serialize(savegame));
    return true;
}

void BackendStore::AddEvent(const json::Value& event) {
    const std::scoped_lock lock(_lock);
    std::ofstream file(std::filesystem::path(_folder) / EventsFile, std::ios::app);
    // `std::endl` flushes, so that a failed write shows in the stream's state here and not after
    // the check.
    if (!(file << event.ToString() << std::endl)) throw files::FileException("Cannot store the event");
}

std::vector<json::Value> BackendStore::Events() {
    const std::scoped_lock lock(_lock);
    std::vector<json::Value> events;
    for (const std::string& line : text::Split(_files.Read(EventsFile).value_or(""), '\n')) {
        // Each event ends in a line break, so splitting can leave an empty piece at the end, which
        // is not JSON.
        if (!line.empty()) events.push_back(json::Parse(line));
    }
    return events;
}

std::string BackendStore::GetOrAdd(const std::string& fileName, const std::string& key, const std::string& value) {
    const std::scoped_lock lock(_lock);
    json::Value table = json::Parse(_files.Read(fileName).value_or("{}"));
    // The first value stays: a known key gives back what is stored and `value` is ignored.
    if (const json::Value* known = table.Find(key)) return known->AsString();
    table.Set(key, value);
    _files.Write(fileName, table.ToIndentedString());
    return value;
}

}  // namespace homeroom::local_backend
