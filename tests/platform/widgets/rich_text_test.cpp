#include "platform/widgets/rich_text.h"

#include <gmock/gmock.h>

namespace homeroom::widgets {
namespace {

TEST(RichText, OnlyKnownTagsAreStripped) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a<br><br>b", "a\n\nb"},
        {"<nobr><sprite=\"InLineSprites\" name=\"x\" tint=0> 5</nobr>", " 5"},
        {"1 < 2 <u>and</u> 3 > 2", "1 < 2 and 3 > 2"},
        {"<name> <size=big>x</size> <color=#12> <", "<name> <size=big>x <color=#12> <"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(StripTags(text), plain);
    }
}

TEST(RichText, SizesAreAbsoluteOrRelativeToTheirSurroundings) {
    std::vector<float> sizes;
    for (const TextRun& run : ParseRichText("<size=+10>a<size=50%>b</size><size=-20>c</size></size>d<size=42>e", 30)) {
        sizes.push_back(run.Size);
    }
    EXPECT_THAT(sizes, testing::ElementsAre(40, 20, 20, 30, 42));
}

TEST(RichText, TagsCloseInAnyOrder) {
    const auto runs = ParseRichText("<color=#FF000080><link=\"a b\"><voffset=-9,5>x</color>y</link></voffset>z", 30);

    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].Ink->ToString(), "#FF000080");
    EXPECT_EQ(runs[1].Ink, std::nullopt);
    EXPECT_EQ(runs[1].Link, "a b");
    EXPECT_EQ(runs[1].Rise, -9.5F);
    EXPECT_EQ(runs[2].Link, std::nullopt);
}

}  // namespace
}  // namespace homeroom::widgets
