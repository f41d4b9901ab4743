/*
 * Follows whole tutorials on several screen sizes and checks that the arrow covers no words. A
 * follower plays each walk, and between its steps the test looks whether the arrow has come to
 * rest in a new place. There it samples one hop, turns each arrow picture into three rectangles
 * and compares these with the words visible on the layers that count. Overlaps gather in one list
 * over the walk, so a failure names them all at once.
 */
#include <fmt/format.h>

#include "game/areas/construction/construction_status.h"
#include "game/school_day/schools/school_config.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "game/tutorials/persistence/tutorial_savegame.h"
#include "platform/widgets/inspection.h"
#include "platform/widgets/stage.h"
#include "playtest/tutorial_follower.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

using enum TutorialType;

constexpr double Patience = 400;

// Rounds to whole units, so that overlaps differing by a fraction, such as 10.2 and 10.4, read the
// same and Measure lists them once.
std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}, {:.0f}x{:.0f})", rect.X, rect.Y, rect.Width, rect.Height);
}

/// Where an arrow's picture draws: a shaft, and a head that narrows to the tip. `tip` is where it points.
void AddArrow(const Rect& picture, Vector2 tip, std::vector<Rect>& arrows) {
    const Vector2 middle(picture.X + picture.Width / 2, picture.Y + picture.Height / 2);
    // The arrow points along the axis on which the tip lies farther from the picture's middle; a
    // tie counts as upright. The sign is 1 for down or right, and -1 for up or left.
    const bool upright = std::abs(tip.y - middle.y) >= std::abs(tip.x - middle.x);
    const float sign = upright ? (tip.y > middle.y ? 1.0F : -1.0F) : (tip.x > middle.x ? 1.0F : -1.0F);
    const float length = upright ? picture.Height : picture.Width;
    const float across = upright ? picture.Width : picture.Height;
    // From the tip's end of the picture, as shares of its length, and how wide, as a share of its width.
    const auto part = [&](float from, float to, float wide) {
        // For a picture of 40x100 at (0, 0) with its tip below, the first part has its nearer edge
        // at 50 + 100 * (0.5 - 0.2) = 80 and reaches to 92, 12 wide from x = 14.
        const float nearer = (upright ? middle.y : middle.x) + sign * length * (0.5F - to);
        // A Rect starts at its smaller coordinate, which for an arrow pointing up or left is the
        // end toward the tip.
        const float start = std::min(nearer, nearer + sign * length * (to - from));
        const float side = (upright ? middle.x : middle.y) - across * wide / 2;
        arrows.push_back(upright ? Rect{side, start, across * wide, length * (to - from)}
                                 : Rect{start, side, length * (to - from), across * wide});
    };
    // The outer 8% at the tip and the last 5% of the shaft count as empty, so words there are not
    // hidden.
    part(0.08F, 0.2F, 0.3F);  // the tip
    part(0.2F, 0.5F, 0.8F);   // the head
    part(0.5F, 0.95F, 0.4F);  // the shaft
}

// An item that is hidden or fully transparent is skipped with all its children.
void CollectArrows(const widgets::Item& item, std::vector<Rect>& arrows) {
    if (!item.IsShown() || item.Alpha() == 0) return;
    if (item.Name() == "arrowImage") {
        // The arrow is taken to point at the centre of the item three levels above its picture, so
        // moving the picture within that tree changes the direction found.
        const Rect target = item.Parent().Parent().Parent().ScreenBounds();
        AddArrow(item.ScreenBounds(), {target.X + target.Width / 2, target.Y + target.Height / 2}, arrows);
    }
    for (const auto& child : item.Children())
        CollectArrows(child, arrows);
}

// The savegame is a function, so it is built when a test runs and not when the tests are
// registered.
struct Walk {
    std::string Name;
    std::function<PreparedSavegame()> Savegame;
    TutorialType Last;
    /// How many places the arrow points at, at least.
    int Arrows = 0;
};

class TutorialArrow : public PlayTest, public testing::WithParamInterface<std::tuple<Walk, glm::ivec2>> {
protected:
    bool IsDone(TutorialType type) {
        // Without the service, the tutorial counts as not done.
        auto* tutorials = TryGet<ITutorialPoolPersistence>();
        return tutorials && (*tutorials)[type].IsCompleted().Value();
    }

    /// The words that the arrow lies on, over one hop.
    void Measure(std::vector<std::string>& hidden) {
        // Ten looks, six frames apart, as the arrow moves while it hops and may touch words at
        // only some heights.
        for (int frame = 0; frame < 60; frame += 6) {
            RunFrames(6);
            std::vector<Rect> arrows;
            CollectArrows(Get<widgets::Stage>().Layer(widgets::SortingLayers::HudOverlay), arrows);
            // What lies beneath the panels is covered where they are.
            const auto& stage = Get<widgets::Stage>();
            std::vector<Rect> shown = widgets::VisibleWords(stage.Layer(widgets::SortingLayers::Panels));
            for (const auto layer : {widgets::SortingLayers::HudOverlay, widgets::SortingLayers::Overlay})
                std::ranges::move(widgets::VisibleWords(stage.Layer(layer)), std::back_inserter(shown));
            // With a panel open, the two lower layers are left out altogether, even where the
            // panel does not reach.
            if (Report().Panels.empty()) {
                for (const auto layer : {widgets::SortingLayers::Default, widgets::SortingLayers::HudUnderlay})
                    std::ranges::move(widgets::VisibleWords(stage.Layer(layer)), std::back_inserter(shown));
            }
            for (const Rect& arrow : arrows) {
                for (const Rect& words : shown) {
                    if (!arrow.Overlaps(words)) continue;
                    const std::string line = fmt::format("{} under {} in {}", Describe(words), Describe(arrow),
                                                         testing::PrintToString(Report().Panels));
                    if (std::ranges::find(hidden, line) == hidden.end()) hidden.push_back(line);
                }
            }
        }
    }

    playtest::TutorialFollower _player{*this};
};

TEST_P(TutorialArrow, HidesNoWords) {
    const auto& [walk, size] = GetParam();
    Options().Size = size;
    StartLevel(walk.Savegame().ToJson());
    std::vector<std::string> hidden;
    std::optional<Vector2> measured;
    int placements = 0;
    _player.FollowUntil(
        [&] {
            const auto arrow = Arrow();
            // A place counts as new when it is more than 2 from the last one measured. After 30
            // frames the arrow must still be there; if it has moved on or gone, nothing is
            // recorded and a later call tries again.
            if (arrow && (!measured || glm::distance(*arrow, *measured) > 2)) {
                RunFrames(30);
                if (Arrow() && glm::distance(*Arrow(), *arrow) < 2) {
                    Measure(hidden);
                    measured = arrow;
                    ++placements;
                }
            }
            return IsDone(walk.Last);
        },
        Patience);
    EXPECT_THAT(hidden, testing::IsEmpty());
    // Without this, a walk on which no arrow was ever measured would pass with an empty list.
    EXPECT_GE(placements, walk.Arrows);
}

PreparedSavegame Before(std::initializer_list<TutorialType> open) {
    return PreparedSavegame().TutorialsDoneBut(open);
}

// Only the given tutorial is left open, so the walk starts right at it, with the area in the state
// passed in.
PreparedSavegame WithArea(AreaId area, ConstructionStatus status, TutorialType open, int classrooms = 1) {
    return Before({open}).WithClassrooms(classrooms).WithArea(area, status);
}

// Four walks on three screen sizes make twelve tests.
INSTANTIATE_TEST_SUITE_P(
    , TutorialArrow,
    testing::Combine(
        testing::Values(
            Walk{"FirstDay",
                 [] {
                     return Before({Introduction1Tutorial, Introduction2Tutorial, Introduction3Tutorial,
                                    Introduction4Tutorial, AdBoostTutorial});
                 },
                 AdBoostTutorial, 12},
            Walk{"Staff",
                 [] { return WithArea(AreaGlossary::Classroom2, ConstructionStatus::IsConstructed, StaffTutorial); },
                 StaffTutorial, 8},
            Walk{"Janitor",
                 [] { return WithArea(AreaGlossary::Hallway1, ConstructionStatus::IsConstructed, JanitorTutorial, 2); },
                 JanitorTutorial, 4},
            Walk{"Schools", [] { return Before({SwitchSchoolsTutorial, SwitchSchoolsTutorial2}).WithReputation(5000); },
                 SwitchSchoolsTutorial2, 2}),
        testing::Values(glm::ivec2(540, 960), glm::ivec2(360, 640), glm::ivec2(1280, 800))),
    [](const auto& info) {
        const glm::ivec2 size = std::get<1>(info.param);
        // Gives names such as FirstDay_540x960; GoogleTest accepts only letters, digits and
        // underscores here.
        return fmt::format("{}_{}x{}", std::get<0>(info.param).Name, size.x, size.y);
    });

}  // namespace
}  // namespace homeroom
