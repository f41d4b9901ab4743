/*
 * Splits the content into rows and fills a map from term to text, stopping with an exception at
 * the first bad row.
 */
#include "platform/text/terms.h"

#include "platform/base/errors.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace homeroom::text {

Terms ParseTerms(std::string_view path, std::string_view content) {
    Terms terms;
    int row = 0;
    for (const auto& line : Split(content, '\n')) {
        // Empty rows count too, so the number matches the file.
        ++row;
        if (line.empty()) continue;
        const auto fail = [&](const char* rule) {
            throw ContentException(Format("{0}: row {1}: {2}", path, row, rule));
        };
        // The first " = " separates, so the text may contain more.
        const auto separator = line.find(" = ");
        if (separator == std::string::npos) fail("expected \"Term = text\"");
        auto translation = Replace(line.substr(separator + 3), "\\n", "\n");
        if (!terms.emplace(line.substr(0, separator), std::move(translation)).second) fail("the term stands twice");
    }
    return terms;
}

}  // namespace homeroom::text
