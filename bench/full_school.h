#pragma once

#include <filesystem>
#include <vector>

#include "game/school_day/ids/school_id.h"

namespace homeroom::host {
class Engine;
}

/// What the benchmarks of the whole game share.
namespace homeroom::bench {

/// Makes a data folder that of a player who has given consent and built all of a school.
void WriteFullSchool(const std::filesystem::path& dataFolder, SchoolId school);

/// Whether the level is up and the loading screen gone.
bool IsPlayable(host::Engine& engine);

/// The time that the calling thread has spent on a core.
double ThreadMilliseconds();
/// The same for all threads together.
double ProcessMilliseconds();
double WallMilliseconds();
double ResidentMegabytes();
double HeapMegabytes();

/// `share` is 0.5 for the median and 1 for the largest.
double Percentile(std::vector<double> values, double share);

}  // namespace homeroom::bench
