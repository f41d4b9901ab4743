/*
 * Checks that markup turns into runs of evenly styled text, that known tags can be stripped, and
 * that a foreign name can be escaped so that the parser shows it literally. The parser takes a
 * base size, which relative sizes start from.
 */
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
    // From the base of 30, +10 gives 40 and 50% of that gives 20. Once b is closed, -20 counts
    // from 40 again and gives 20; d is back at 30, and 42 is taken as it is.
    for (const TextRun& run : ParseRichText("<size=+10>a<size=50%>b</size><size=-20>c</size></size>d<size=42>e", 30)) {
        sizes.push_back(run.Size);
    }
    EXPECT_THAT(sizes, testing::ElementsAre(40, 20, 20, 30, 42));
}

TEST(RichText, TagsCloseInAnyOrder) {
    // A closing tag ends its own kind only: y has lost the colour but keeps link and rise. The
    // comma in -9,5 reads as a decimal point.
    const auto runs = ParseRichText("<color=#FF000080><link=\"a b\"><voffset=-9,5>x</color>y</link></voffset>z", 30);

    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].Ink->ToString(), "#FF000080");
    EXPECT_EQ(runs[1].Ink, std::nullopt);
    EXPECT_EQ(runs[1].Link, "a b");
    EXPECT_EQ(runs[1].Rise, -9.5F);
    EXPECT_EQ(runs[2].Link, std::nullopt);
}

TEST(RichText, AnEscapedNameShowsAsItIsNamedAmidTags) {
    for (const std::string_view name :
         {"<b>x</b>", "&amp; & &lt;", "<u>x</u>", "<br>", "<color=red>x</color>", "<size=200%>", "<nobr>",
          "<link=\"https://example.org\">x</link>", "<sprite=\"InLineSprites\" name=\"cash\">", "<lt>", "<<u>>", "a<",
          "/home/<voffset=9>/Schöne Grüße"}) {
        SCOPED_TRACE(name);
        // The surrounding tags give the text a known style, so a tag in the name that got through
        // would show as a changed style, missing characters or a second run.
        const auto runs = ParseRichText("<u><color=blue>" + EscapeTags(name) + "</color></u>", 30);
        std::string shown;
        for (const TextRun& run : runs) {
            shown += run.Text;
            EXPECT_EQ(run.Sprite, std::nullopt);
            EXPECT_EQ(run.Link, std::nullopt);
            EXPECT_EQ(run.Size, 30);
            EXPECT_EQ(run.Rise, 0);
            EXPECT_TRUE(run.Underlined);
            EXPECT_FALSE(run.Unbreakable);
            EXPECT_EQ(run.Ink->ToString(), "#0000FF");
        }
        EXPECT_EQ(shown, name);
        // In one run, as the name would be.
        EXPECT_EQ(runs.size(), 1);
    }
}

}  // namespace
}  // namespace homeroom::widgets
