/*
 * Compares texts that code puts together with exact strings, first in German and then in English.
 * The language is shared state, so each text has to be built after the call that selects its
 * language.
 */
#include "ui/localization/localization_keys.h"

#include <gmock/gmock.h>

#include "ui/localization/translations.h"
#include "ui/style/inline_sprite.h"

namespace homeroom::LocalizationKeys {
namespace {

TEST(LocalizationKeys, BuildRichTextsInTheCurrentLanguage) {
    Translations::SetCurrentLanguageCode("de");
    EXPECT_EQ(TimesX(1.5), "1,5x");
    // Short amounts and the tags keep the point; the teacher's title is not translated.
    EXPECT_EQ(Hire(2620, true), "Einstellen\n" + InLineSprite::Cash + " <color=#FFFFFFFF>2.62K</color>");
    EXPECT_EQ(Reputation(12.06), InLineSprite::Reputation + " 12.1");
    EXPECT_THAT(BuildPanelStudents(2.5),
                testing::AllOf(testing::HasSubstr("<voffset=-6.66>"), testing::HasSubstr("+2.5 ")));
    EXPECT_EQ(TeacherName("Ada Moss"), "Professor Ada Moss");
    Translations::SetCurrentLanguageCode("en");
    // A larger amount is shortened, 1234.56 to 1.23K, where 12.06 above was rounded to 12.1.
    EXPECT_EQ(Reputation(1234.56), InLineSprite::Reputation + " 1.23K");
    // The duration's second argument limits the units shown: 3725 seconds are 1 h 2 min 5 s, and
    // the seconds are dropped. In 3601 the empty minutes are skipped, so the one second takes
    // their place.
    const std::pair<std::string, std::string> cases[] = {
        {Hire(1500, false), "Hire\n" + InLineSprite::Cash + " <color=#FF0000FF>1.5K</color>"},
        {MissionWatchXNumberOfAds(3), "Watch <nobr><color=#F08D23FF>3</color></nobr> videos"},
        {DurationAdaptiveShort(3725, 2), " 1h 02m"},
        {DurationAdaptiveShort(90061, 2), "1d 1h"},
        {DurationAdaptiveShort(3601, 2), " 1h 1s"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
}  // namespace homeroom::LocalizationKeys
