#include "ui/localization/localization_keys.h"

#include <gmock/gmock.h>

#include "ui/localization/translations.h"
#include "ui/style/inline_sprite.h"

namespace homeroom::LocalizationKeys {
namespace {

TEST(LocalizationKeys, BuildRichTextsInTheCurrentLanguage) {
    Translations::SetCurrentLanguageCode("de");
    EXPECT_EQ(TimesX(1.5), "1,5x");
    Translations::SetCurrentLanguageCode("en");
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
