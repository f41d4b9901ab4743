#pragma once

#include <map>
#include <string>
#include <string_view>

namespace homeroom::text {

using Terms = std::map<std::string, std::string, std::less<>>;

/// Reads the lines of a text file of the form "Term = text", in which "\n" is a line break. Throws `ContentException`
/// that names the file's path and the row.
Terms ParseTerms(std::string_view path, std::string_view content);

}  // namespace homeroom::text
