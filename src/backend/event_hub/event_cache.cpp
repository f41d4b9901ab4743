#include "backend/event_hub/event_cache.h"

#include "backend/backend_loggers.h"
#include "backend/event_hub/data_platform_config.h"
#include "backend/event_hub/event_dto.h"
#include "platform/base/error_log.h"
#include "platform/files/file_store.h"
#include "platform/text/strings.h"

namespace homeroom {

EventCache::EventCache(Deps deps) : Deps(deps) {
    ReadFile();
}

void EventCache::ReadFile() {
    error_log::Guarded([this] {
        std::string text;
        try {
            text = _files.ReadIfListed(_config.EventCacheFileName).value_or("");
        } catch (const files::FileException& error) {
            // It is read again before each write of an event: once is enough, and again only when why changes.
            if (std::exchange(_readFailure, error.Message()) != error.Message()) throw;
            return;
        }
        _isRead = true;
        _readFailure.clear();
        for (const std::string& line : text::Split(text, '\n')) {
            if (!line.empty()) Load(line);
        }
    });
}

void EventCache::AddOrUpdate(const EventDto& event) {
    _events[event.EventId] = {event.ToLine()};
    UpdateFile();
}

void EventCache::Delete(const std::string& eventId) {
    _events.erase(eventId);
    UpdateFile();
}

std::vector<EventDto> EventCache::TakeEventsToSend() {
    std::vector<EventDto> events;
    for (auto& [id, entry] : _events) {
        if (!std::exchange(entry.IsInProgress, true)) events.push_back(EventDto::FromLine(entry.Line));
    }
    return events;
}

void EventCache::Load(std::string_view line) {
    try {
        const std::string id = EventDto::FromLine(line).EventId;
        // What this run has of an event, read again after the file could not be read at first, is newer.
        if (_isReadLate && _events.contains(id)) return;
        const bool isNew = _events.try_emplace(id, std::string(line)).second;
        json::Require(isNew, "an earlier line has the same EventId");
    } catch (const FormatException&) {
        _logger.Critical("Error encountered when deserializing event from cache, possible data corruption",
                         std::current_exception());
    }
}

void EventCache::UpdateFile() {
    // A file that could not be read is never written over: it is read again first, and its events join this run's.
    if (!_isRead) {
        _isReadLate = true;
        ReadFile();
        if (!_isRead) return;
    }
    // Queued as its writes are, taking the place of one that has not begun; a failure reaches the log.
    if (_events.empty()) return _files.RemoveInBackground(_config.EventCacheFileName);

    std::string lines;
    for (const auto& [id, entry] : _events) {
        lines.append(entry.Line).push_back('\n');
    }
    _files.WriteInBackground(_config.EventCacheFileName, std::move(lines));
}

}  // namespace homeroom
