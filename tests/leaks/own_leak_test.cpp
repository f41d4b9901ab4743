#include <QTimer>

#include "support/play_test.h"

namespace homeroom {
namespace {

/// The size tells this leak from any other in the report.
constexpr size_t LeakedBytes = 4099;

char* volatile leaked = nullptr;

/// Lost on purpose, from a callback of Qt's event loop, so that Qt is on the allocation's stack as with most of ours.
void LeakOnPurpose() {
    leaked = new char[LeakedBytes];
    leaked = nullptr;
}

/// The leak checker lets the libraries' own leaks pass, and must still catch ours: CTest expects the report to name
/// this one leak and no other. The game draws texts and the world first, so that every library has had its say.
class OwnLeak : public PlayTest {};

TEST_F(OwnLeak, IsTheOnlyOneReported) {
    StartNewGame();
    bool isLeaked = false;
    QTimer::singleShot(0, [&] {
        LeakOnPurpose();
        isLeaked = true;
    });
    RunFrames(2);
    EXPECT_TRUE(isLeaked);
}

}  // namespace
}  // namespace homeroom
