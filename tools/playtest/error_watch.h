#pragma once

#include <string>
#include <vector>

#include "platform/base/error_log.h"

namespace homeroom::playtest {

/// Collects the error lines that nobody said to expect.
class ErrorWatch {
public:
    ErrorWatch();

    /// Lines that contain the text are expected, the earlier ones too.
    void Expect(std::string text);
    const std::vector<std::string>& Unexpected() const { return _unexpected; }
    /// Whether any line so far, expected or not, contains the text.
    bool HasLogged(std::string_view text) const;

private:
    void Hear(std::string_view line);

    std::vector<std::string> _expectedTexts;
    std::vector<std::string> _expected;
    std::vector<std::string> _unexpected;
    error_log::Listener _listener{[this](std::string_view line) { Hear(line); }};
};

}  // namespace homeroom::playtest
