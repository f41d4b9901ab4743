#pragma once

#include <bitset>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/enum_names.h"

namespace homeroom::device {

/// The stand-ins that can be told to fail.
enum class Service {
    Store,
    Adverts,
    SignIn,
    Backend,
    Review,
    Notifications,
    Tracking,
    Attribution,
    CrashReporting,
    Social,
    Shell
};
ENUM_NAMES(Service, Store, Adverts, SignIn, Backend, Review, Notifications, Tracking, Attribution, CrashReporting,
           Social, Shell);

/// What the stand-ins share: the switches that make them fail, the answers they owe, and a journal of what a real
/// service would have been told.
class StandInControl {
public:
    void SetFailing(Service service, bool failing) { _failing[static_cast<size_t>(service)] = failing; }
    bool IsFailing(Service service) const { return _failing[static_cast<size_t>(service)]; }

    /// Runs `answer` at the start of the next frame.
    void Later(std::function<void()> answer) { _answers.push_back(std::move(answer)); }
    void DeliverAnswers();

    void Note(std::string line);
    /// The latest notes, oldest first: "attribution: event AdWatched". They never leave the memory.
    const std::deque<std::string>& Journal() const { return _journal; }

private:
    std::bitset<enums::Values<Service>().size()> _failing;
    std::vector<std::function<void()>> _answers;
    std::deque<std::string> _journal;
};

}  // namespace homeroom::device
