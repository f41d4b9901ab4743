#include "platform/host/internal/end_signals.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include <gmock/gmock.h>
#include <poll.h>

namespace homeroom::host {
namespace {

/// An eventfd that cannot be made, as where no descriptor is left.
int NoEvent() {
    errno = EMFILE;
    return -1;
}

// An end signal in play is heard by the descriptor that the catch answers, an eventfd or, where none can be made, a
// pipe; and the call that it came in finds errno as it left it, also where the handler's write fails (a pipe full of
// signals heard already).
TEST(EndSignals, AnEndSignalInPlayIsHeardAndLeavesErrnoAsItWas) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        std::string_view Case;
        int (*MakeEvent)();
    } cases[] = {{"with an eventfd", nullptr}, {"without one", NoEvent}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const auto play = [&c] {
            const int heard = end_signals::Catch({}, c.MakeEvent);
            if (heard < 0) std::_Exit(2);
            end_signals::BeginPlay();
            // Enough to fill a pipe, whose writes then fail.
            for (int i = 0; i < 10'000; ++i) {
                errno = EDOM;
                raise(i % 2 == 0 ? SIGTERM : SIGINT);
                if (errno != EDOM) std::_Exit(3);
            }
            pollfd readable{.fd = heard, .events = POLLIN, .revents = 0};
            std::_Exit(poll(&readable, 1, 0) == 1 ? EXIT_SUCCESS : 4);
        };
        // In a process of its own, which makes its descriptor once.
        EXPECT_EXIT(play(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    }
}

}  // namespace
}  // namespace homeroom::host
