#pragma once

namespace homeroom {
class Random;
}

namespace homeroom::playtest {

class Driver;

/// Whether a level is up and no scene is loading.
bool IsLevelUp(Driver& driver);

/// Follows tutorials and closes panels, by taps alone, until the school lies open: the HUD and the camera answer, the
/// clock runs and the game saves. Throws `PlayException`, and says what is amiss, if there is no such way.
void FindWayBack(Driver& driver, Random& random);

}  // namespace homeroom::playtest
