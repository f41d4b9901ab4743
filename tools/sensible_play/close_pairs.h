#pragma once

#include <string>
#include <vector>

#include "platform/host/probe.h"
#include "platform/rx/disposable.h"

namespace homeroom::playtest {

class Driver;

/// How crowded a school day was: the pairs of characters who stood closer than `Distance` on the ground, and the
/// seated ones who sat farther than the seat's reach from their seat, and were therefore drawn beside the chair.
struct CrowdedDay {
    static constexpr float Distance = 0.25F;

    int Samples = 0;
    int MostCharacters = 0;
    int MostPairs = 0;
    long TotalPairs = 0;
    /// One for each seated character at each look.
    int SeatedSamples = 0;
    int OffTheirSeats = 0;
    float FarthestFromASeat = 0;

    double AveragePairs() const { return Samples == 0 ? 0 : static_cast<double>(TotalPairs) / Samples; }
    /// "most 3 pairs at once, 0.42 on average, among up to 130 characters; 0 of 3994 seated beside their seat, the
    /// farthest 0.41 m from it".
    std::string Describe() const;
};

/// The close pairs among these characters.
int CountClosePairs(const std::vector<host::CharacterReport>& characters);

/// Where a seated character stands from its seat, on the ground.
struct SeatedCharacter {
    Vector3 Position{0};
    Vector3 Seat{0};
};

/// Those of the level's characters who sit at their interaction point, while a level is loaded.
std::vector<SeatedCharacter> SeatedCharacters(Driver& driver);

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
