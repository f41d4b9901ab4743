/*
 * Captures the current thread's call stack and puts each frame on its own line. The text is empty
 * if the symbol array cannot be allocated.
 */
#include "platform/base/call_stack.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <execinfo.h>

namespace homeroom {

std::string CallStack() {
    constexpr int mostCalls = 64;
    std::array<void*, mostCalls> calls{};
    const int count = backtrace(calls.data(), mostCalls);
    const std::unique_ptr<char*[], void (*)(void*)> lines(backtrace_symbols(calls.data(), count), std::free);

    std::string text;
    // Frame 0 is this function itself, so it is skipped.
    for (int index = 1; lines && index < count; ++index) {
        text.append(lines[index]).push_back('\n');
    }
    return text;
}

}  // namespace homeroom
