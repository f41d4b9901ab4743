#pragma once

#include <optional>
#include <string>
#include <vector>

namespace homeroom::playtest {

/// What happened when, in seconds of play.
struct Milestone {
    double Seconds = 0;
    std::string What;
    /// Something the player gets to play with: a room, a member of staff, a school, a prestige.
    bool IsNew = true;
};

/// The milestones of a run, and the stretches in which there was nothing to buy.
class Timeline {
public:
    /// Only the first time that each is reached counts. Returns whether this was it.
    bool Reach(double seconds, const std::string& what, bool isNew = true);
    bool HasReached(const std::string& what) const;
    const std::vector<Milestone>& Milestones() const { return _milestones; }
    /// When it was first reached.
    std::optional<double> WhenReached(const std::string& what) const;
    struct Stretch {
        double From = 0;
        double To = 0;
    };
    /// The longest stretch between `from` and `to` in which nothing new came, those two included as its ends.
    Stretch LongestWithNothingNew(double from, double to) const;

    /// Told at every look whether anything useful was affordable.
    void NoteShopping(double seconds, bool canBuy);
    /// The longest stretch without anything to buy that began before `until`, cut off there.
    double LongestWaitBefore(double until) const;

    /// One line a milestone, "  1:02:03  what", and the longest wait of the first hour.
    std::string Describe() const;

private:
    std::vector<Milestone> _milestones;
    std::vector<Stretch> _waits;
    bool _isWaiting = false;
};

/// "1:02:03".
std::string FormatPlayTime(double seconds);

}  // namespace homeroom::playtest
