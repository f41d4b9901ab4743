#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/error_log.h"
#include "platform/loop/loop.h"

namespace homeroom {

/// A test with a loop on the virtual clock. An error line that the test does not take fails it.
class LoopTest : public testing::Test {
protected:
    ~LoopTest() override { EXPECT_THAT(_errors, testing::IsEmpty()) << "Unexpected error lines"; }

    void Wait(double seconds) { _loop.Run(TimeSpan::FromSeconds(seconds)); }

    /// The error lines so far, which then no longer count against the test.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
    error_log::Listener _listener{[this](std::string_view line) { _errors.emplace_back(line); }};

protected:
    Loop _loop;
};

}  // namespace homeroom
