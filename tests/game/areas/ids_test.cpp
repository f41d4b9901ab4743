/*
 * Checks that ids behave as plain values: they compare and hash by content, print readable text
 * and pass through JSON unchanged. Invalid ids are reported to the error log instead of being
 * refused, so a listener collects the messages.
 */
#include <gmock/gmock.h>

#include "game/areas/ids/area_item_id.h"
#include "game/areas/ids/decoration_component_id.h"
#include "game/school_day/ids/class_id.h"
#include "platform/base/error_log.h"
#include "platform/base/ordered_map.h"
#include "platform/json/mapping.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Ids, CompareByValueAndOutliveTheTextTheyWereMadeFrom) {
    // The joined string is destroyed at the end of this statement, so the id must hold its own
    // copy of the text.
    const AreaId classroom{std::string("school-002-") + "classroom-1"};
    const std::unordered_set<AreaItemId> items{{3, classroom}};

    EXPECT_EQ(classroom, AreaGlossary::School002Classroom1);
    EXPECT_NE(AreaId("Classroom-1"), AreaGlossary::Classroom1);
    EXPECT_TRUE(items.contains({3, AreaGlossary::School002Classroom1}));
    EXPECT_FALSE(items.contains({3, AreaGlossary::Classroom1}));
    // Class values count from zero, so 2 is the class with the letter C.
    EXPECT_EQ(ClassId(SchoolId("first-school"), 2), ClassGlossary::FirstSchool_C);
    EXPECT_NE(ClassGlossary::FirstSchool_C, ClassGlossary::School002_C);
}

TEST(Ids, HaveTextFormsForMessages) {
    EXPECT_EQ(AreaItemId(3, AreaGlossary::WC1).ToString(), "ItemId[Area: wc-1 Item: 3]");
    // The constant says School002, but the school's stored text is "second-school". Area ids use
    // "school-002-" instead.
    EXPECT_EQ(ClassGlossary::School002_B.ToString(), "ClassId[SchoolId: SchoolId[second-school] ClassValue: 1]");
}

TEST(Ids, AreStoredAsTheirPlainValues) {
    using Areas = OrderedMap<SchoolId, OrderedMap<DecorationComponentId, AreaId>>;
    // JSON object keys are strings, so the numeric id 7 is written as "7" and has to be read back
    // as a number.
    const Areas areas{{SchoolGlossary::FirstSchool, {{DecorationComponentId(7), AreaGlossary::WC1}}}};
    const std::string text = R"({"first-school":{"7":"wc-1"}})";

    EXPECT_EQ(json::Serialize(areas), text);
    EXPECT_EQ(json::Deserialize<Areas>(text), areas);
    EXPECT_EQ(json::Deserialize<ClassId>(R"({"SchoolId": "second-school", "ClassValue": 5})"),
              ClassGlossary::School002_F);
}

TEST(Ids, ReportAnInvalidValueAndKeepIt) {
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });

    EXPECT_EQ(AreaId(std::string()).Value(), "");
    // Zero is already invalid here, since item ids start at 1. The id keeps it all the same.
    EXPECT_EQ(AreaItemId(0, AreaGlossary::WC1).ItemId, 0);
    EXPECT_EQ(ClassId(SchoolGlossary::FirstSchool, -1).ClassValue, -1);

    // The matchers demand exactly one message for each invalid id, in the order in which they were
    // made.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Failed at AreaId is null or empty"),
                                    HasSubstr("Failed at AreaItemId is zero or negative"),
                                    HasSubstr("ClassId has to be positive.")));
}

}  // namespace
}  // namespace homeroom
