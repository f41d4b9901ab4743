/*
 * Checks that drawing in kept pieces gives the same result as drawing afresh. The ledger and stage
 * tests work on bookkeeping alone: which tiles must be painted and how many areas need repair. The
 * tests after them render pictures and compare their bytes, four to a pixel.
 */
#include <gmock/gmock.h>

#include "platform/render/internal/stage.h"
#include "platform/render/internal/tile_ledger.h"
#include "platform/render/model_picture.h"
#include "platform/render/offscreen_renderer.h"

namespace homeroom::render {
namespace {

using testing::ElementsAre;

class RendererTest : public testing::Test {
protected:
    // Declared ahead of the world, which is built from it. The ground is a checkerboard of 20 by
    // 20 squares, so a strip painted in the wrong place shows up as differing pixels.
    scene::ModelLibrary _models{{{"test.json", R"({
        "ground": ["quad -20 0 -20 2 2 #FFFFFF|#CCCCCC grid=20,20,2,2"],
        "tower": ["box 0 0 0 1 5 1 #FF0000"],
        "doll": [["at 0 1 0 joint=hips", "ball 0 0 0 1 #0000FF"]]})"}}};
    scene::World _world{_models};
};

TEST(TileLedgerTest, AsksOnlyForWhatIsMissingInPiecesThatDoNotWrap) {
    TileLedger ledger(10, {40, 40});
    // The request grows to whole tiles of 10, from -10 to 20, and is cut at 0, where the 40 wide
    // store wraps. Column -10 is therefore kept at -10 + 40 = 30.
    EXPECT_THAT(ledger.Claim({{-5, 0}, {15, 20}}), ElementsAre(Region{{-10, 0}, {0, 20}}, Region{{0, 0}, {20, 20}}));
    EXPECT_EQ(ledger.Stored({{-10, 0}, {0, 20}}), (Region{{30, 0}, {40, 20}}));
    EXPECT_THAT(ledger.Claim({{-10, 0}, {20, 20}}), ElementsAre());

    ledger.Forget({{12, 12}, {13, 13}});
    // The three tiles come back for different reasons: 10 was forgotten, 20 was never claimed, and
    // 30 shares its slot with -10, which it now displaces.
    EXPECT_THAT(ledger.Claim({{10, 10}, {40, 20}}), ElementsAre(Region{{10, 10}, {40, 20}}));
    EXPECT_THAT(ledger.Claim({{-10, 0}, {20, 20}}), ElementsAre(Region{{-10, 10}, {0, 20}})) << "its slot was taken";
}

TEST_F(RendererTest, WhatKeepsChangingLeavesTheSceneryUntilItSettles) {
    const scene::Node tower = _world.Root().AddChild("tower", "tower");
    _world.Root().AddChild("doll", "doll");
    Stage stage;
    const auto repairsWhile = [&](int frames, float step) {
        size_t repairs = 0;
        for (int i = 0; i < frames; ++i) {
            tower.SetPosition(tower.Position() + step);
            repairs += stage.Update(_world).size();
        }
        return repairs;
    };

    // Writing an unchanged position 50 times counts as no change, so the tower's first appearance
    // is the one repair.
    EXPECT_EQ(repairsWhile(50, 0), 1) << "a figure is never scenery";
    EXPECT_EQ(repairsWhile(50, 0.1F), 3) << "where it was and is, and then once more as it leaves";
    EXPECT_EQ(repairsWhile(50, 0), 1);
    tower.SetActive(false);
    EXPECT_EQ(repairsWhile(50, 0), 1);
}

// This one needs a display, which ./check provides.
TEST_F(RendererTest, AKeptPictureThatWasPannedAndRepairedEqualsAFreshOne) {
    constexpr glm::ivec2 Size{200, 300};
    _world.Camera().OrthographicSize = 6;
    _world.Root().AddChild("ground", "ground");
    const scene::Node doomed = _world.Root().AddChild("tower", "tower", {-2, 0, 1});
    const scene::Node moved = _world.Root().AddChild("tower", "tower", {-1, 0, -3});
    OffscreenRenderer kept(Size.x, Size.y);
    for (const float x : {0.0F, 9.0F, -7.0F, 0.3F}) {
        _world.Camera().Pivot.x = x;
        kept.Draw(_world);
    }
    const Picture before = kept.Grab();
    doomed.SetActive(false);
    moved.SetPosition({1, 0, 3});
    kept.Draw(_world);
    const Picture repaired = kept.Grab();

    OffscreenRenderer fresh(Size.x, Size.y);
    fresh.Draw(_world);
    const auto differences = [expected = fresh.Grab()](const Picture& picture) {
        constexpr int Tolerance = 24;
        return std::ranges::count_if(std::views::iota(size_t{0}, picture.Pixels.size()), [&](size_t i) {
            return std::abs(picture.Pixels[i] - expected.Pixels[i]) > Tolerance;
        });
    };
    // Shows that the change is large enough to be seen; without this, the next check could pass
    // with no repair done.
    EXPECT_GT(differences(before), 5000);
    EXPECT_LT(differences(repaired), 50);
}

TEST_F(RendererTest, AModelFillsItsPictureOnATransparentGround) {
    const Picture picture = DrawModel(FindSitter(_models, "tower"), 40, 40);
    const auto pixel = [&](int x, int y) { return std::span(picture.Pixels).subspan((y * 40 + x) * 4, 4); };
    for (const int y : {3, 20, 36})
        EXPECT_THAT(pixel(20, y), ElementsAre(testing::Gt(150), 0, 0, 255));
    EXPECT_THAT(pixel(5, 20), ElementsAre(0, 0, 0, 0));
}

TEST_F(RendererTest, ALargePictureHasNoSeamsBetweenItsBands) {
    constexpr int Side = 300;
    const Picture picture = DrawModel(FindSitter(_models, "tower"), Side, Side);
    // The column stands ten pixels right of the centre. Each row is compared with row 150, so a
    // seam shows as a differing row and no exact shade need be known.
    const auto pixel = [&](int y) { return std::span(picture.Pixels).subspan((y * Side + Side / 2 + 10) * 4, 4); };
    for (int y = 60; y < Side - 40; ++y)
        ASSERT_THAT(pixel(y), ElementsAre(pixel(Side / 2)[0], 0, 0, 255)) << "row " << y;
}

TEST(PortraitTest, TheBoredGestureMovesAFigure) {
    const auto draw = [](std::string_view model) {
        return DrawModel(FindSitter(scene::ModelLibrary::Shipped(), model), 32, 32).Pixels;
    };
    EXPECT_EQ(draw("teacher-1"), draw("teacher-1 bored=0"));
    EXPECT_NE(draw("teacher-1"), draw("teacher-1 bored=1.2"));
}

}  // namespace
}  // namespace homeroom::render
