/*
 * Checks the translation tables against each other and against the places that name their terms,
 * which are the views and a source header. Those places are read as plain text by `Enclosed`, so a
 * term spelled in another pattern escapes the checks.
 */
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "platform/base/assets.h"
#include "ui/localization/translations.h"

namespace homeroom {
namespace {

/// What stands between each `opening` and the next of the `closing` characters.
std::set<std::string> Enclosed(std::string_view text, std::string_view opening, std::string_view closing) {
    std::set<std::string> found;
    // With "{" and ":}", the text "{count:0} of {max}" gives "count" and "max". If no closing
    // character follows, the rest of the text is taken. `opening` must not be empty, since its
    // length is what moves the search on.
    for (auto at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at)) {
        at += opening.size();
        found.emplace(text.substr(at, text.find_first_of(closing, at) - at));
    }
    return found;
}

TEST(Texts, EveryLanguageHasTheSameTermsAndPlaceholders) {
    const auto& reference = Translations::TableOf(Translations::Languages().front().Code);
    for (const auto& language : Translations::Languages()) {
        const auto& table = Translations::TableOf(language.Code);
        // Equal sizes, together with every reference term being found below, mean that neither
        // table has a term the other lacks.
        EXPECT_EQ(table.size(), reference.size()) << language.Code;
        for (const auto& [term, text] : reference) {
            ASSERT_TRUE(table.contains(term)) << language.Code << " lacks " << term;
            // Sets are compared, so a translation may reorder or repeat its placeholders.
            EXPECT_EQ(Enclosed(table.at(term), "{", ":}"), Enclosed(text, "{", ":}")) << language.Code << ": " << term;
        }
    }
}

TEST(Texts, EveryTermThatAViewNamesExists) {
    for (const auto& view : assets::List("views")) {
        // Without its first letter the pattern finds `term:` as well as names that end in `Term:`.
        for (const auto& term : Enclosed(assets::Read(view), "erm: \"", "\"")) {
            EXPECT_TRUE(term.empty() || Translations::Find(term)) << view << " names " << term;
        }
    }
}

TEST(Texts, EveryTermThatCodeNamesExists) {
    // The path is relative, so the tests have to run in a folder next to `src`.
    std::ifstream header("../src/ui/localization/script_localization.h");
    // The line break in the pattern keeps to uses at the start of a line and so passes over a
    // `#define TERM(`.
    const auto terms = Enclosed(std::string(std::istreambuf_iterator(header), {}), "\nTERM(", ")");
    // A header that could not be read would otherwise pass with nothing checked.
    ASSERT_FALSE(terms.empty());
    for (const auto& term : terms) {
        EXPECT_TRUE(Translations::Find(term)) << term;
    }
}

// "Ansehen" is German for reputation too, but here it is only the View buttons' word.
TEST(Texts, GermanCallsReputationByOneWord) {
    const auto& german = Translations::TableOf("de");
    const std::string& word = german.at("ExamReputation");
    ASSERT_EQ(german.at("View"), "Ansehen");
    for (const auto& [term, text] : german) {
        if (term != "View") {
            EXPECT_THAT(text, testing::Not(testing::HasSubstr("Ansehen"))) << term;
        }
        if (term.find("Reputation") != std::string::npos) {
            EXPECT_THAT(text, testing::HasSubstr(word)) << term;
        }
    }
}

TEST(Texts, ALocaleChoosesItsLanguageOrFallsBackOnEnglish) {
    Translations::SetCurrentLanguageCode("de_AT");
    EXPECT_EQ(Translations::Find("Off"), "Aus");
    // German is still selected at this point, so the check below also shows that an unknown code
    // does not just keep the last language.
    Translations::SetCurrentLanguageCode("fr");
    EXPECT_EQ(Translations::Find("Off"), "Off");
}

}  // namespace
}  // namespace homeroom
