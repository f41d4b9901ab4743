/*
 * Builds small models from JSON text and checks the parts that come out. Each part is reduced to
 * its rounded centre and colour, so a case can state its result as a short string. Faulty input
 * must fail with a message that leads to the line, and the shipped models are built as a whole.
 */
#include "platform/scene/model.h"

#include <gmock/gmock.h>

#include "platform/base/errors.h"

namespace homeroom::scene {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* TestPalette = R"({"red": "#FF0000", "blue": "#0000FF"})";

ModelLibrary Library(const std::string& models) {
    return ModelLibrary({{"palette.json", TestPalette}, {"test.json", models}});
}

std::vector<std::string> Summary(const Model& model) {
    std::vector<std::string> parts;
    for (const Part& part : model.Parts) {
        // Adding 0 turns a negative zero into a plain one, which would otherwise print as "-0".
        const Vector3 at = glm::round(part.Bounds().Center() * 100.0F) / 100.0F + 0.0F;
        parts.push_back(fmt::format("{:g} {:g} {:g} {}", at.x, at.y, at.z, part.Color.ToString()));
    }
    return parts;
}

TEST(ModelTest, LinesRepeatNestAndCalculate) {
    // A box stands on its given point, so height 2 puts its centre at y 1, while a ball is centred
    // on it. In the row, i runs from 0 to 2 in steps of 2 along x; i = 1 is left out, and i = 2
    // gives x 4, y 4 and red again. In the yaw case, z 1 is scaled to 2, turned onto x and shifted
    // by 1, giving 3, and the mirror adds -3.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {R"("box 1 0 0 1 2 1 red", "ball 1 0 0 2 red+1")", {"1 1 0 #FF0000", "1 0 0 #FFFFFF"}},
        {R"("ball 0 i*i 0 1 red|blue row=3,2 if=i!=1")", {"0 0 0 #FF0000", "4 4 0 #FF0000"}},
        {R"("quad 0 0 0 1 1 red|blue grid=2,2,1,3")",
         {"0 0 0 #FF0000", "0 0 3 #0000FF", "1 0 0 #0000FF", "1 0 3 #FF0000"}},
        {R"(["at 0 1 0 ring=2,90", "ball 0 0 2 1 red"])", {"0 1 2 #FF0000", "2 1 0 #FF0000"}},
        {R"(["at 1 0 0 yaw=90 scale=2 mirror", "ball 0 0 1 1 red~blue:1"])", {"3 0 0 #0000FF", "-3 0 0 #0000FF"}},
        {R"("ball -(1+2)*2%4 max(1,cos(60)) floor(7/2) 1 #123456")", {"-2 1 3 #123456"}},
    };
    for (const auto& [lines, expected] : cases) {
        ModelLibrary library = Library(fmt::format(R"({{"it": [{}]}})", lines));
        EXPECT_EQ(Summary(library.Get("it")), expected) << lines;
        for (const Part& part : library.Get("it").Parts) {
            // Mirroring flips the handedness of a transform, which would turn the faces inwards if
            // it were not made up for.
            EXPECT_GT(glm::determinant(part.Transform), 0) << "inside out";
        }
    }
}

TEST(ModelTest, AnArgumentReachesOneModelAndAMaterialEveryDefault) {
    ModelLibrary library = Library(R"({
        "dot": {"params": {"paint": "red"}, "parts": ["ball 0 0 0 1 paint"]},
        "none": [],
        "row": {"params": {"x": 1, "far": "x*2", "paint": "red", "end": "dot"},
                "parts": ["dot x 0 0 paint=paint", "end far 0 0", "dot paint=red"]}})");

    // The argument stops at the row itself: "end" stands for a dot that keeps its own red, placed
    // at far = 2 * 2 = 4.
    EXPECT_THAT(Summary(library.Get("row x=2 paint=blue")),
                ElementsAre("2 0 0 #0000FF", "4 0 0 #FF0000", "0 0 0 #FF0000"));
    // A material given separately replaces the default in nested models too, but not a paint that
    // a line states outright, as the last dot does.
    EXPECT_THAT(Summary(library.Get("row", {{"paint", "blue"}})),
                ElementsAre("1 0 0 #0000FF", "2 0 0 #0000FF", "0 0 0 #FF0000"));
    EXPECT_EQ(library.Get("row", {{"end", "none"}}).Parts.size(), 2);
}

TEST(ModelTest, AFaultNamesItsFileModelAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"box 0 0 0 1 1 1 mauve", "'mauve' is not a colour"},
        {"box 0 0 0 1 1/0 1 red", "'1/0' is not a number"},
        {"quad 0 0 0 1 red", "wrong count"},
        {"box 0 0 0 1 1 1 red jaw=3", "no option 'jaw'"},
        {"sofa 0 0 0", "no model 'sofa'"},
        {"it len=2", "no parameter 'len'"},
        {"it", "contains itself"},
    };
    for (const auto& [line, rule] : cases) {
        ModelLibrary library = Library(fmt::format(R"({{"it": ["{}"]}})", line));
        EXPECT_THAT([&] { library.Get("it"); },
                    testing::ThrowsMessage<ContentException>(
                        testing::AllOf(HasSubstr(fmt::format("test.json: it: \"{}\"", line)), HasSubstr(rule))));
    }
    EXPECT_THROW(Library(R"({"it": [3]})"), ContentException);
    EXPECT_THROW(ModelLibrary({{"a.json", R"({"it": []})"}, {"b.json", R"({"it": []})"}}).Get("it"), ContentException);
}

TEST(ModelTest, EveryShippedModelBuilds) {
    ModelLibrary& library = ModelLibrary::Shipped();
    // Guards the loop below, which would pass without checking anything if the library were empty.
    ASSERT_TRUE(library.Has("student-female-10"));
    for (const std::string& name : library.Names()) {
        EXPECT_NO_THROW(library.Get(name)) << name;
    }
}

}  // namespace
}  // namespace homeroom::scene
