#pragma once

#include <string>

namespace homeroom {

/// A file of tests/fixtures/, found wherever the test program was started. A missing one fails with its path.
std::string ReadFixture(const std::string& name);

}  // namespace homeroom
