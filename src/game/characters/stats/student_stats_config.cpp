/*
 * Looks up the icon of a stat and checks that each defined stat has one.
 */
#include "game/characters/stats/student_stats_config.h"

#include "platform/text/format.h"

namespace homeroom {

// The reference points into Icons, so it holds only as long as the entry does. A missing icon
// throws.
const std::string& StudentStatsConfig::GetStatIcon(StudentStatKind kind) const {
    const auto found = Icons.find(kind);
    if (found == Icons.end()) throw ArgumentOutOfRangeException(text::Format("Stat Icon not set for {0}", kind));
    return found->second;
}

void StudentStatsConfig::Validate() const {
    for (const StudentStatKind kind : enums::Values<StudentStatKind>()) {
        json::Require(Icons.contains(kind), text::Format("{0} needs an icon", kind));
    }
}

}  // namespace homeroom
