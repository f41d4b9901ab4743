/*
 * Round trips and failures pin down how enumerations, records and tables turn into text and back.
 * Dish and Canteen are sample records, nested so that an error has a path to report, such as
 * Special.Days[1]. Dish is also read from comma-separated rows, where the row number leads the
 * path.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "platform/base/guid.h"
#include "platform/base/ordered_map.h"
#include "platform/json/content.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/time/time.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The values leave a gap, so Meal{3} has no name: ToString gives "3" for it, and a table cell of 3
// is refused.
enum class Meal { Soup = 0, Pasta = 4 };
ENUM_NAMES(Meal, Soup, Pasta);

// Has no JSON_FIELDS, yet in Tables it reads and writes as its bare string, "7", not as an object.
struct TableId {
    std::string Value;
    bool operator==(const TableId&) const = default;
};

struct Dish {
    homeroom::Meal Meal = Meal::Soup;
    double Price = 1;
    std::vector<int> Days;
    std::string Note;
    JSON_FIELDS(Meal, Price, Days, Note);

    // The negated test lets NaN pass, since NaN < 0 is false. Infinity passes too, which the round
    // trip relies on.
    void Validate() const { json::Require(!(Price < 0), "Price must not be negative"); }
};

struct Canteen {
    int64_t Ticks = 0;
    float Share = 0;
    Dish Special;
    std::shared_ptr<Dish> Spare;
    std::optional<std::string> Cook;
    OrderedMap<Meal, unsigned> Served;
    OrderedMap<int, TableId> Tables;
    OrderedMap<Guid, bool> Guests;
    DateTime Opened;
    TimeSpan Break;
    Vector2 Door{};
    Color Wall;
    JSON_FIELDS(Ticks, Share, Special, Spare, Cook, Served, Tables, Guests, Opened, Break, Door, Wall);
    JSON_REQUIRE_RECORDS;
};

TEST(EnumNames, MapValuesAndNames) {
    EXPECT_EQ(ToString(Meal::Pasta), "Pasta");
    EXPECT_EQ(ToString(Meal{3}), "3");
    EXPECT_EQ(enums::Parse<Meal>("Pasta"), Meal::Pasta);
    EXPECT_FALSE(enums::TryParse<Meal>("Past"));
    EXPECT_THAT(enums::Values<Meal>(), ElementsAre(Meal::Soup, Meal::Pasta));
}

TEST(Json, RecordSurvivesARoundTripWithOrderAndPrecision) {
    // Ticks lies above 2^53, so a detour through double would lose its last digit, and Share would
    // print as 0.10000000149011612 if widened to double. Served puts 4 before 0 and Tables 10
    // before 2, so a map sorted by key would fail here.
    const std::string text =
        R"({"Ticks":638712864000000001,"Share":0.1,"Special":{"Meal":4,"Price":2.0,"Days":[3,1],"Note":"Käse \"alt\""},)"
        R"("Spare":{"Meal":0,"Price":"Infinity","Days":[],"Note":""},"Cook":null,"Served":{"Pasta":2,"Soup":1},)"
        R"("Tables":{"10":"7","2":"b"},"Guests":{"05d12d65-0e45-4023-a36b-ce549bf73add":true},)"
        R"("Opened":"2026-01-05T09:00:00.1234567Z","Break":"00:15:00","Door":{"x":1.5,"y":-2.0},"Wall":"#FF8000"})";
    EXPECT_EQ(json::Serialize(json::Deserialize<Canteen>(text)), text);
}

TEST(Json, MissingFieldsKeepTheirDefaultsAndShortFormsAreRead) {
    const auto canteen = json::Deserialize<Canteen>(R"({"Special":{"Meal":"Pasta"},"Break":90,"Door":[3,4]})");
    EXPECT_EQ(canteen.Special.Meal, Meal::Pasta);
    EXPECT_EQ(canteen.Special.Price, 1);
    EXPECT_EQ(canteen.Break, TimeSpan::FromSeconds(90));
    EXPECT_EQ(canteen.Door, Vector2(3, 4));
}

TEST(Json, ErrorsNameThePlaceAndTheRule) {
    // A null Special counts as missing, while Cook may be null because it is optional. The text
    // that breaks off after "Ticks": has nine characters, so its error falls on column 10.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Special":{"Days":[1,"x"]}})", "Special.Days[1]: expected an integer, found a string"},
        {R"({"Special":{"Prize":1}})", "Special: unknown key \"Prize\""},
        {R"({"Special":{"Price":-1}})", "Special: Price must not be negative"},
        {R"({"Special":{},"Served":{"Soup":-1}})", "Served.Soup: the number is out of range"},
        {R"({"Special":{},"Served":{"Stew":1}})", "Served.Stew: \"Stew\" is not one of Soup, Pasta"},
        {R"({"Special":null})", "the record \"Special\" is missing"},
        {R"({"Ticks":1,"Ticks":2})", "the key \"Ticks\" is given twice"},
        {R"({"Ticks":)", "line 1, column 10"},
        {std::string(100'000, '['), "nested deeper than 64 levels"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { json::Deserialize<Canteen>(text); }, ThrowsMessage<json::JsonException>(HasSubstr(message)));
    }
}

TEST(Json, WhatIsWrittenCanAlwaysBeParsed) {
    // JSON has no NaN and its text must be valid Unicode: NaN goes out as a string, and the stray
    // byte 0xFF as U+FFFD.
    const json::Value written = json::Object{{"a", json::Array{std::nan(""), 1e300, "\xFF\n"}}, {"b", json::Object{}}};
    EXPECT_EQ(written.ToIndentedString(),
              "{\n  \"a\": [\n    \"NaN\",\n    1e+300,\n    \"\uFFFD\\n\"\n  ],\n  \"b\": {}\n}");
    EXPECT_TRUE(std::isnan(json::Parse(written.ToString())["a"].AsArray()[0].AsDouble()));
}

TEST(Table, ReadsRowsAndNamesTheOneThatFails) {
    // The quoted cell keeps its comma and halves its doubled quotes. In the last row the empty
    // Price keeps its default of 1, and 12 stays text because Note is a string.
    const auto rows =
        json::ParseTable<Dish>("# Menu\nMeal,Price,Days,Note\r\nPasta, 2.5,1;2,\"a, \"\"b\"\"\"\n\n0,,,12");
    EXPECT_EQ(json::Serialize(rows), R"([{"Meal":4,"Price":2.5,"Days":[1,2],"Note":"a, \"b\""},)"
                                     R"({"Meal":0,"Price":1.0,"Days":[],"Note":"12"}])");

    // The header counts as row 1, so "much" stands in row 3.
    const std::pair<std::string, std::string> cases[] = {
        {"Price\n1\nmuch", "row 3: Price: expected a number, found a string"},
        {"Meal\n3", "row 2: Meal: the enumeration has no such value"},
        {"Meal,Price\nSoup", "row 2: expected 2 cells, found 1"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { json::ParseTable<Dish>(text); }, ThrowsMessage<FormatException>(message));
    }
}

}  // namespace
}  // namespace homeroom
