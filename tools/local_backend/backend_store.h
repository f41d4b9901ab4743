#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_store.h"
#include "platform/json/fields.h"
#include "platform/json/value.h"

namespace homeroom::local_backend {

struct CloudSavegame {
    /// Counts the uploads; 0 before the first.
    int Version = 0;
    std::string LastModified;
    std::string Metadata;
    std::string Body;
    JSON_FIELDS(Version, LastModified, Metadata, Body);
};

/// 32 random hexadecimal digits.
std::string RandomToken();

/// What the stand-in backend knows, in the files of one folder. Any thread may call it.
class BackendStore {
public:
    explicit BackendStore(const std::string& folder);

    /// The device's player, who is new unless the device has asked before.
    std::string PlayerOf(const std::string& deviceId);
    /// Gives the account to the player, unless it is taken. Answers its owner.
    std::string Link(const std::string& account, const std::string& playerId);

    CloudSavegame Savegame(const std::string& playerId);
    /// False, with nothing changed, if a version is expected and the stored savegame has another.
    bool Upload(const std::string& playerId, std::string body, std::string metadata,
                std::optional<int> expectedVersion);

    void AddEvent(const json::Value& event);
    /// In the order of their arrival.
    std::vector<json::Value> Events();

private:
    std::string GetOrAdd(const std::string& fileName, const std::string& key, const std::string& value);

    std::recursive_mutex _lock;
    std::string _folder;
    files::DiskFileSystem _fileSystem{_folder};
    files::FileStore _files{_fileSystem};
};

}  // namespace homeroom::local_backend
