#pragma once

#include <string>

#include "platform/json/fields.h"
#include "platform/time/time.h"

namespace homeroom {

struct DataPlatformConfig {
    /// A send is retried only while at least this much of its time is left.
    TimeSpan TimerTolerance;
    /// The most attempts at one event, the first included.
    int MaximumRetryCount = 0;
    TimeSpan DefaultRetryMinimumBackoff;
    TimeSpan DefaultRetryMaximumBackoff;
    /// After start-up, the metadata is checked once more at this time.
    TimeSpan MetadataCheckInterval;
    std::string EventCacheFileName;
    JSON_FIELDS(TimerTolerance, MaximumRetryCount, DefaultRetryMinimumBackoff, DefaultRetryMaximumBackoff,
                MetadataCheckInterval, EventCacheFileName);

    void Validate() const {
        json::Require(DefaultRetryMinimumBackoff >= TimeSpan::Zero() && DefaultRetryMaximumBackoff >= TimeSpan::Zero(),
                      "Timeout must be positive");
        json::Require(!EventCacheFileName.empty(), "EventCacheFileName is missing");
    }
};

}  // namespace homeroom
