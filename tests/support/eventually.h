#pragma once

#include <chrono>
#include <thread>

namespace homeroom {

/// Whether the condition comes to hold within the bound, which only keeps a fault from holding a test until its
/// program's timeout: it fails the test instead.
template <class Condition>
bool Eventually(Condition&& condition, std::chrono::milliseconds most = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace homeroom
