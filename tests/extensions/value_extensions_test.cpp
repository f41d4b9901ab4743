/*
 * Pins down the results of small helpers for sequences, maps, text, cursors and source labels,
 * mainly at their edges: ties, missing elements, unequal lengths, and text that depends on
 * encoding or culture. The sequence tests share one list of lessons, whose repeated end hours make
 * ties visible. Most calls are independent, but the map, the cursor and the label counts carry
 * their state from one check to the next.
 */
#include <gmock/gmock.h>

#include "extensions/cursor.h"
#include "extensions/dictionary_extensions.h"
#include "extensions/enumerable_extensions.h"
#include "extensions/sequence_text.h"
#include "extensions/source_label.h"
#include "extensions/string_extensions.h"
#include "platform/base/ordered_map.h"
#include "platform/text/culture.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StrEq;
using testing::ThrowsMessage;

struct Lesson {
    char Name;
    int End;
};

// 10 and 14 each occur twice, so the lowest and the highest end are both ties. The single 12 tests
// the strict comparison in EndsAfter.
const std::vector<Lesson> Lessons{{'a', 12}, {'b', 10}, {'c', 14}, {'d', 10}, {'e', 14}};

auto EndsAfter(int hour) {
    // Captures the hour by value, because the lambda is used after this function has returned.
    return [hour](const Lesson& lesson) { return lesson.End > hour; };
}

TEST(EnumerableExtensions, LookupsAnswerNothingOrThrowWhenNothingMatches) {
    const auto message = [] { return "No lesson left."; };

    EXPECT_EQ(FirstOrEmpty(Lessons, EndsAfter(12))->Name, 'c');
    EXPECT_EQ(LastOrEmpty(Lessons, EndsAfter(12))->Name, 'e');
    EXPECT_FALSE(FirstOrEmpty(Lessons, EndsAfter(14)));
    // Comparing addresses shows that a lasting container yields its own element, not a copy.
    EXPECT_EQ(&FirstOrThrow(Lessons, EndsAfter(12), message), &Lessons[2]);
    EXPECT_THAT([&] { FirstOrThrow(Lessons, EndsAfter(14), message); },
                ThrowsMessage<ArgumentOutOfRangeException>(StrEq("No lesson left.")));
    EXPECT_EQ(IndexOf(std::vector{3, 7, 7}, 7), 1);
    EXPECT_EQ(IndexOf(std::vector{3, 7, 7}, 9), -1);
}

TEST(EnumerableExtensions, AnElementOfATemporaryIsReturnedByValue) {
    // The temporary vector is gone after this statement. The result must be a value, whose life
    // the reference extends, or the checks below would read a dead element.
    const auto& first = FirstOrThrow(std::vector(Lessons), [] { return ""; });
    const auto& earliest = MinObj(std::vector(Lessons), &Lesson::End);

    EXPECT_EQ(first.Name, 'a');
    EXPECT_EQ(earliest.End, 10);
}

TEST(EnumerableExtensions, OfEqualKeysTheLaterWins) {
    EXPECT_EQ(MinObj(Lessons, &Lesson::End).Name, 'd');
    EXPECT_EQ(MaxObj(Lessons, &Lesson::End).Name, 'e');
    // Sorted, the numbers are 1, 2, 3, 5. With an even count the upper of the two middle ones is
    // taken, not their average.
    EXPECT_EQ(UnbalancedMedian(std::vector{5, 1, 3, 2}, std::identity()), 3);
    EXPECT_THROW(MinObj(std::vector<Lesson>(), &Lesson::End), InvalidOperationException);
}

TEST(EnumerableExtensions, SeveralSequencesAreWalkedTogether) {
    const std::vector two{1, 2};
    const std::vector three{1, 20, 30};

    // Stops at the shorter sequence: 1 + 1 and 2 + 20, while 30 is left out.
    EXPECT_THAT(Zip(three, two, std::plus()), ElementsAre(2, 22));
    EXPECT_THAT(Zip(three, three, two, [](int a, int b, int c) { return a + b + c; }), ElementsAre(3, 42));
    EXPECT_FALSE(AllPairs(two, three, std::equal_to()));
    EXPECT_THAT(CrossJoin(two, std::string("ab")),
                ElementsAre(std::tuple(1, 'a'), std::tuple(1, 'b'), std::tuple(2, 'a'), std::tuple(2, 'b')));
}

TEST(DictionaryExtensions, OnlyGetOrAddStoresWhatIsMissing) {
    OrderedMap<std::string, int> map{{"a", 0}};

    EXPECT_EQ(GetOrAdd(map, "a", [] { return 5; }), 0);
    // Stores the key's length 2 and returns a reference to it, so the increment leaves 3 in the
    // map.
    ++GetOrAdd(map, "bb", [](const std::string& key) { return static_cast<int>(key.size()); });
    EXPECT_EQ(GetOrDefault(map, "c", [] { return 7; }), 7);
    EXPECT_EQ(GetOrDefault(map, "c", 8), 8);

    EXPECT_EQ(ToFormattedString(AddRangeOverwrite(map, {{"d", 4}, {"a", 1}})), "{a=1, bb=3, d=4}");
    // The map still has its old "a" and no "d", so AddRangeOverwrite worked on a copy. "c" is
    // absent because GetOrDefault stores nothing.
    EXPECT_EQ(ToFormattedString(map, ";", ":"), "{a:0;bb:3}");
}

TEST(SequenceText, JoinsTheElements) {
    EXPECT_EQ(ToPrettyString(std::vector{1, 2}), "[1, 2]");
    EXPECT_EQ(ToFormattedString(std::vector{1, 2}, ";"), "{1;2}");
    EXPECT_EQ(ToMultiLineString(Lessons, &Lesson::Name), "a\nb\nc\nd\ne");
}

TEST(StringExtensions, WrapTextInTags) {
    // Red 2 is limited to FF, half blue rounds up from 127.5 to 80 in hex, and the alpha left out
    // is opaque.
    EXPECT_EQ(Colorize("x", Color{2, 0, 0.5F}), "<color=#FF0080FF>x</color>");
    EXPECT_EQ(Colorize("x", "#f00"), "<color=#f00>x</color>");
    EXPECT_EQ(Resize("x", 1.5F), "<size=1.5>x</size>");
    EXPECT_EQ(AddResizeWithOffset("5", 30), "<voffset=-9.99><size=+30>5</size></voffset>");
}

TEST(StringExtensions, TagsKeepTheirDecimalPointInACultureWithADecimalComma) {
    text::SetCurrentCulture(text::GermanCulture());
    const std::string resized = Resize("x", 1.5F);
    const std::string lowered = AddResizeWithOffset("5", 30);
    // The culture is global, so it is set back before the checks and does not reach later tests.
    text::SetCurrentCulture(text::EnglishCulture());

    EXPECT_EQ(resized, "<size=1.5>x</size>");
    EXPECT_EQ(lowered, "<voffset=-9.99><size=+30>5</size></voffset>");
}

TEST(StringExtensions, ChangeTheCaseOfAWholeFirstCharacter) {
    // The ü takes two bytes in UTF-8, so changing only the first byte would break the text.
    EXPECT_EQ(FirstCharToUpper("übung"), "Übung");
    EXPECT_EQ(FirstCharToLower("HeLLo"), "heLLo");
    EXPECT_EQ(FirstCharToUpper(""), "");
}

TEST(StringExtensions, OnlyAnAbsoluteUriIsAUrl) {
    for (const char* url : {"https://example.org/a?b", "mailto:a@example.org", "file:///tmp"}) {
        EXPECT_TRUE(IsUrl(url)) << url;
    }
    // These fail in different ways: no scheme, a slash before the colon, no host, a space in the
    // host, and a scheme that starts with a digit.
    for (const char* url : {"", "example.org", "/a:b", "https://", "https://a b", "8:15"}) {
        EXPECT_FALSE(IsUrl(url)) << url;
    }
}

TEST(Cursor, WrapsAroundAndStaysInsideANewBound) {
    Cursor cursor;
    EXPECT_THROW(cursor.Next(), InvalidCursorException);

    cursor.SetUpperBound(5);
    // Wraps from 0 to the last position, 4. The bound itself is not a position.
    cursor.Previous();
    EXPECT_EQ(cursor.Value, 4);
    // The position 4 no longer exists, so the cursor moves to the new last one, 2.
    cursor.SetUpperBound(3);
    EXPECT_EQ(cursor.Value, 2);
    cursor.Next();
    EXPECT_EQ(cursor.Value, 0);
    EXPECT_THROW(cursor.SetUpperBound(0), InvalidCursorException);
}

TEST(SourceLabel, CountsTheObjectsOfEachLine) {
    StackTraceExtensions::LabelDictionary labels;
    // Both labels use this one location, so they share a line and its count goes from 0 to 1.
    const auto origin = std::source_location::current();

    EXPECT_THAT(StackTraceExtensions::GetName(origin, "Timer", labels), MatchesRegex("Timer_[a-z_]+\\.cpp:[0-9]+:0"));
    EXPECT_THAT(StackTraceExtensions::GetName(origin, "Timer", labels), testing::EndsWith(":1"));
    // A default location names no source line, so the label ends in X and carries no count.
    EXPECT_EQ(StackTraceExtensions::GetName({}, "Timer", labels), "Timer_X");
}

}  // namespace
}  // namespace homeroom
