#pragma once

#include <string>
#include <vector>

#include "platform/base/ordered_map.h"

namespace homeroom {

namespace files {
class FileStore;
}
class DataPlatformLogger;
struct DataPlatformConfig;
struct EventDto;

struct EventCacheDeps {
    const DataPlatformConfig& _config;
    files::FileStore& _files;
    DataPlatformLogger& _logger;
};

/// The events that have not reached the hub, oldest first, mirrored to a file with one on each line.
/// A file that cannot be read or written is logged, and the run goes on with what is in memory.
class EventCache final : private EventCacheDeps {
public:
    using Deps = EventCacheDeps;
    explicit EventCache(Deps deps);

    /// An event that was being sent is free to be taken again.
    void AddOrUpdate(const EventDto& event);
    void Delete(const std::string& eventId);
    /// The events that are not being sent. From now on they are, until they are updated or deleted.
    std::vector<EventDto> TakeEventsToSend();

private:
    struct Entry {
        std::string Line;
        bool IsInProgress = false;
    };

    void ReadFile();
    void Load(std::string_view line);
    void UpdateFile();

    OrderedMap<std::string, Entry> _events;
    /// Whether the file was read, or found missing: only then may it be written.
    bool _isRead = false;
    bool _isReadLate = false;
    /// Why the file could not be read the last time, if it could not.
    std::string _readFailure;
};

}  // namespace homeroom
