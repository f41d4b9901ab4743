#pragma once

#include <string>
#include <vector>

#include "platform/host/probe.h"
#include "platform/rx/disposable.h"

namespace homeroom::playtest {

class Driver;

/// How crowded a school day was: the pairs of characters who stood closer than `Distance` on the ground.
struct CrowdedDay {
    static constexpr float Distance = 0.25F;

    int Samples = 0;
    int MostCharacters = 0;
    int MostPairs = 0;
    long TotalPairs = 0;

    double AveragePairs() const { return Samples == 0 ? 0 : static_cast<double>(TotalPairs) / Samples; }
    /// "most 3 pairs at once, 0.42 on average, among up to 130 characters".
    std::string Describe() const;
};

/// The close pairs among these characters.
int CountClosePairs(const std::vector<host::CharacterReport>& characters);

/// Looks at the characters twice a second of play while the school is open, and keeps a record of each day.
class ClosePairsWatch {
public:
    explicit ClosePairsWatch(Driver& driver);
    ClosePairsWatch(const ClosePairsWatch&) = delete;
    ClosePairsWatch& operator=(const ClosePairsWatch&) = delete;
    ~ClosePairsWatch();

    /// The days in which someone was seen, the one under way last.
    const std::vector<CrowdedDay>& Days() const { return _days; }
    /// The first whole day and the busiest, one line each.
    std::string Describe() const;

private:
    void Sample();

    Driver& _driver;
    rx::Disposable _timer;
    std::vector<CrowdedDay> _days;
    std::string _lastTime;
};

}  // namespace homeroom::playtest
