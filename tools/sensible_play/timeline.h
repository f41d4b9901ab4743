#pragma once

#include <string>
#include <vector>

namespace homeroom::playtest {

/// What happened when, in seconds of play.
struct Milestone {
    double Seconds = 0;
    std::string What;
};

/// The milestones of a run, and the stretches in which there was nothing to buy.
class Timeline {
public:
    /// Only the first time that each is reached counts. Returns whether this was it.
    bool Reach(double seconds, const std::string& what);
    bool HasReached(const std::string& what) const;
    const std::vector<Milestone>& Milestones() const { return _milestones; }

    /// Told at every look whether anything useful was affordable.
    void NoteShopping(double seconds, bool canBuy);
    /// The longest stretch without anything to buy that began before `until`, cut off there.
    double LongestWaitBefore(double until) const;

    /// One line a milestone, "  1:02:03  what", and the longest wait of the first hour.
    std::string Describe() const;

private:
    struct Stretch {
        double From = 0;
        double To = 0;
    };

    std::vector<Milestone> _milestones;
    std::vector<Stretch> _waits;
    bool _isWaiting = false;
};

/// "1:02:03".
std::string FormatPlayTime(double seconds);

}  // namespace homeroom::playtest
