/*
 * Drives the stage as a game and its player would: views are loaded from QML, frames are run so
 * that changes take effect, and then texts, tap targets, bounds or the window's pixels are
 * compared. Handles such as Text or ScrollView find an item below another by its name or by a path
 * of names. Tests about spare time and about painting on other threads run in a shown window with
 * a pause between frames; the others use the plain fixture.
 */
#include "platform/widgets/stage.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

#include "platform/base/assets.h"
#include "platform/host/internal/surface.h"
#include "platform/scene/world.h"
#include "platform/widgets/inspection.h"
#include "platform/widgets/internal/drawn_ahead.h"
#include "support/engine_test.h"
#include "support/shown_window.h"

namespace homeroom::widgets {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class StageTest : public EngineTest {
protected:
    void SetUp() override { Start(); }

    Item Load(std::string_view name, const Item& parent = {}) {
        const Item root = Stage::Current().Load(fmt::format("gallery/{}.qml", name), parent).Root;
        RunFrames();
        return root;
    }

    // Fills the gallery's list with tiles that each record their index when clicked.
    ScrollView LoadList(int tiles) {
        const ScrollView list(Load("SheetGallery"), "list");
        for (int i = 0; i < tiles; ++i) {
            PointerArea(Load("GalleryTile", list), "")
                .OnClicked()
                .Subscribe([this, i] { _clicked.push_back(i); })
                .AddTo(_subscriptions);
        }
        return list;
    }

    /// The window's pixels after the next frames.
    std::string Shoot() {
        // Every call overwrites the same file, so an earlier shot lives on only in the string that
        // was returned for it.
        RunFrames();
        Shot(DataFolder() / "shot.ppm");
        return ReadFile("shot.ppm");
    }

    // Indices of the clicked tiles in the order of the clicks, so a test can see both a click too
    // many and a wrong order.
    std::vector<int> _clicked;
};

/// In a window that is shown, where what is shown for the first time is painted on other threads.
class WindowedStageTest : public ShownWindow<StageTest> {
protected:
    // The pause gives the painting threads real time between frames; without it, hundreds of
    // frames could pass before they finish.
    WindowedStageTest() { _pauseBetweenFrames = std::chrono::milliseconds(10); }

    /// What the window shows in the next frame.
    QImage Seen() { return Engine().Surface().Window().grabWindow(); }

    /// Runs frames until the window shows something other than `before`, for a few seconds at most.
    QImage SeenOnceChanged(const QImage& before) {
        for (int frame = 0; frame < 300; ++frame) {
            Frames(1);
            if (QImage now = Seen(); now != before) return now;
        }
        // Giving back the same image lets a caller tell that nothing changed, by comparing the
        // result with what it passed in.
        return before;
    }
};

TEST_F(StageTest, EveryViewLoadsAndEndsWithoutComplaint) {
    // The leading line break lets a term on the first line of the file match the same pattern as
    // the others, which looks for a break, the term and an equals sign.
    const std::string texts = fmt::format("\n{}", assets::Read("text/en.txt"));
    Stage::Current().SetTranslator([&](std::string_view term) {
        EXPECT_NE(texts.find(fmt::format("\n{} = ", term)), std::string::npos) << term;
        return std::string(term);
    });
    for (const std::string& path : assets::List("views")) {
        // The kit's singletons make no item.
        if (!path.ends_with(".qml") || assets::Read(path).starts_with("pragma Singleton")) continue;
        // Load() takes paths relative to the folder of views, so the first part is cut off:
        // views/rewards/RateUsPanel.qml becomes rewards/RateUsPanel.qml.
        const Item root = Stage::Current().Load(path.substr(path.find('/') + 1)).Root;
        RunFrames();
        root.Destroy();
    }
    RunFrames();
}

TEST_F(StageTest, AViewMadeAheadIsTheSameAsOneMadeWhenAskedFor) {
    // Its stars come from a repeater, which makes them apart from the rest.
    constexpr std::string_view File = "rewards/RateUsPanel.qml";
    // Counts the item itself and everything below it. It is a std::function because a lambda held
    // by auto could not call itself by name.
    const std::function<size_t(const Item&)> count = [&](const Item& item) {
        size_t items = 1;
        for (const Item& child : item.Children())
            items += count(child);
        return items;
    };
    // Takes one full life of the dialog: loads it, notes its texts, its tap targets with their
    // places and its number of items, and destroys it again so that the next call starts from the
    // same stage.
    const auto shown = [&] {
        const Item dialog = Stage::Current().Load(File).Root;
        RunFrames();
        std::vector<std::string> seen = VisibleTexts(Stage::Current());
        for (const TapTarget& target : TapTargets(Stage::Current()))
            seen.push_back(fmt::format("{} at {},{}", target.Name, target.Point.x, target.Point.y));
        seen.push_back(fmt::format("{} items", count(dialog)));
        dialog.Destroy();
        RunFrames();
        return seen;
    };
    const std::vector<std::string> madeWhenAskedFor = shown();
    // Without this, two lists that both lack the dialog's contents would count as equal below.
    ASSERT_THAT(madeWhenAskedFor, testing::Contains(testing::StartsWith("rateYesButton at")));

    // The number is the stock that is wanted, not an addition to it: asking twice for 2 leaves 2
    // prepared, not 4.
    Stage::Current().Prepare(File, 2);
    Stage::Current().Prepare(File, 2);
    Stage::Current().MakeAhead(std::chrono::seconds(5));
    EXPECT_EQ(Stage::Current().Prepared(File), 2);
    EXPECT_EQ(shown(), madeWhenAskedFor);
    // Each load takes one from the stock, which goes from 2 to 1 to 0.
    EXPECT_EQ(Stage::Current().Prepared(File), 1);
    EXPECT_EQ(shown(), madeWhenAskedFor);
    EXPECT_EQ(Stage::Current().Prepared(File), 0);

    // One that is taken while it is being made is finished first.
    Stage::Current().Prepare(File);
    Stage::Current().MakeAhead(std::chrono::milliseconds(1));
    EXPECT_EQ(shown(), madeWhenAskedFor);
    // The load above has used up the one that was asked for, so even with ample time no further
    // one may be made.
    Stage::Current().MakeAhead(std::chrono::seconds(5));
    EXPECT_EQ(Stage::Current().Prepared(File), 0);
}

/// How far two shots of the same window are apart: the largest difference in a channel of a pixel, and how many pixels
/// differ by more than the eye notices.
struct Apart {
    int Most = 0;
    int Noticeably = 0;
};

Apart Compare(const std::string& shot, const std::string& other) {
    // Both are binary PPMs of the same size: three lines of header, then the pixels.
    constexpr int Noticeable = 16;
    // Moves past the third line break, so that start is the first byte of the first pixel.
    size_t start = 0;
    for (int line = 0; line < 3; ++line)
        start = shot.find('\n', start) + 1;
    Apart apart;
    // A pixel is three bytes. The bound needs all three to lie within the shorter shot, so a
    // cut-off pixel at the end is left out.
    for (size_t pixel = start; pixel + 2 < std::min(shot.size(), other.size()); pixel += 3) {
        int most = 0;
        // The bytes go through uchar because char may be signed: 255 would otherwise read as -1
        // and seem only 1 away from 0.
        for (size_t channel = pixel; channel < pixel + 3; ++channel)
            most = std::max(most, std::abs(int(uchar(shot[channel])) - int(uchar(other[channel]))));
        apart.Most = std::max(apart.Most, most);
        // A pixel counts once, by its worst channel: a difference of 16 does not count yet, 17
        // does.
        if (most > Noticeable) ++apart.Noticeably;
    }
    return apart;
}

TEST_F(StageTest, TheKitsDrawnShapesLookAsTheRectanglesTheyWereMadeOf) {
    const std::string empty = Shoot();
    const Item gallery = Load("ShapesGallery");
    const std::string shapes = Shoot();
    gallery.Set("changed", true);
    const std::string changedShapes = Shoot();
    // Only one property changes between two shots, so that each drawn state has a shot of the
    // rectangles in the very same state to be compared with.
    gallery.Set("fromRectangles", true);
    const std::string changedRectangles = Shoot();
    gallery.Set("changed", false);
    const std::string rectangles = Shoot();

    EXPECT_NE(shapes, empty);
    EXPECT_NE(changedShapes, shapes);
    // Compare() stops at the end of the shorter shot, so shots of different sizes could pass as
    // alike.
    ASSERT_EQ(shapes.size(), rectangles.size());
    // Their soft edges are shaded a little differently from Qt's: by a few levels along the outlines, and by 17 to 35
    // in some 150 pixels. A shape without its gradient or its soft edge is thousands of pixels apart.
    for (const auto& [drawn, made, what] :
         {std::tuple(&shapes, &rectangles, "as they are"), std::tuple(&changedShapes, &changedRectangles, "changed")}) {
        const Apart apart = Compare(*drawn, *made);
        EXPECT_LE(apart.Most, 48) << what;
        EXPECT_LE(apart.Noticeably, 400) << what;
    }
}

TEST_F(StageTest, TheWaysOfDrawingAreDrawnAheadOutOfSightAndLeaveNothingBehind) {
    const std::string empty = Shoot();
    Stage::Current().Prepare("gallery/GalleryTile.qml");
    for (int frame = 0; frame < 20; ++frame) {
        Stage::Current().MakeAhead(std::chrono::seconds(5));
        // Compared inside ASSERT_TRUE rather than with ASSERT_EQ, which would print both shots in
        // full when they differ.
        ASSERT_TRUE(Shoot() == empty) << "Something drawn ahead shows, in frame " << frame;
    }

    // The same ways, drawn where they show: each does, and once all have been, nothing is left.
    DrawnAhead inView(*Engine().Surface().Window().contentItem());
    inView.setPosition(QPointF(20, 20));
    for (int drawing = 0; inView.HasWork(); ++drawing) {
        inView.DrawNext();
        const bool drawn = Shoot() != empty;
        // While work is left, the latest drawing must show. The step after which HasWork() turns
        // false must leave the window as empty as it was at first.
        EXPECT_EQ(drawn, inView.HasWork()) << "drawing " << drawing;
    }
}

TEST_F(WindowedStageTest, TheEnginesGarbageIsCollectedInSpareTime) {
    const Item view = Load("SheetGallery");
    // The view's own engine is the one that the stage looks after, so the litter has to be put
    // there and not in a new engine.
    QQmlEngine& engine = *qmlEngine(view.Native());
    // Only the script engine owns it, and nothing refers to it.
    const QPointer<QObject> litter = new QObject;
    QQmlEngine::setObjectOwnership(litter, QQmlEngine::JavaScriptOwnership);
    engine.newQObject(litter);
    // Idle frames allocate nothing that could make the engine collect by itself.
    for (int frame = 0; frame < 400 && litter; ++frame)
        Frames(1);
    EXPECT_FALSE(litter);
}

TEST_F(WindowedStageTest, WhatIsShownAfreshIsPaintedApartAndAChangeInSightAtOnce) {
    const Item tile = Load("GalleryTile");
    // Hidden before it gets its text and icon, so that neither has been on screen when the tile is
    // shown further down.
    tile.SetVisible(false);
    tile.Set("text", "Lv 5");
    tile.Set("source", "heart");
    Frames(30);
    const QImage hidden = Seen();

    // The tile shows at once; its new icon and text, painted on other threads, from a later frame on.
    tile.SetVisible(true);
    Frames(1);
    const QImage first = Seen();
    EXPECT_TRUE(first != hidden);
    // Compares equal to the first image if nothing changed in time, which is what the assertion
    // below catches.
    const QImage shown = SeenOnceChanged(first);
    ASSERT_TRUE(shown != first) << "The icon and text showed in the first frame, or never.";

    // A change in sight is painted at once.
    tile.Set("text", "Lv 8");
    Frames(1);
    const QImage changed = Seen();
    EXPECT_TRUE(changed != shown);
    // Five more frames must change nothing, or part of the new text was still on its way when the
    // image was taken.
    Frames(5);
    EXPECT_TRUE(Seen() == changed) << "The change was not complete in its first frame.";

    // A change out of sight does not show the old text when the tile is shown again.
    tile.SetVisible(false);
    Frames(1);
    tile.Set("text", "Lv 9");
    tile.SetVisible(true);
    Frames(1);
    // Apart from its text the tile is as it was, so the old Lv 8 would give exactly the earlier
    // image.
    EXPECT_TRUE(Seen() != changed) << "The old text showed again.";
    const QImage again = SeenOnceChanged(Seen());
    EXPECT_TRUE(again != changed && again != shown);
}

TEST_F(StageTest, MistakesNameTheFile) {
    const Item sheet = Load("SheetGallery");

    EXPECT_THAT([&] { Item(sheet, "nope"); }, ThrowsMessage<ContentException>(testing::AllOf(
                                                  HasSubstr("gallery/SheetGallery.qml"), HasSubstr("nope"))));
    EXPECT_THAT([&] { Item(sheet, "icon"); }, ThrowsMessage<ContentException>(HasSubstr("several")));
    EXPECT_THROW(Image(sheet, "name"), ContentException);
    EXPECT_THROW(sheet.Set("nope", 1), ContentException);
    EXPECT_THROW(Stage::Current().Load("Nope.qml"), ContentException);
    // A missing picture is reported as an error instead of thrown, and the expectation has to be
    // in place before the call that causes it.
    ExpectError("no picture \"nope\"");
    // The path singles out one icon where the bare name was refused as ambiguous.
    Image(sheet, "buyButton/icon").SetSource("nope");
}

TEST_F(StageTest, AViewsOwnNamesBeatThoseInsideTheKit) {
    const Item sheet = Load("SheetGallery");

    // The button has a caption of its own inside, yet the bare name is not ambiguous: it means the
    // view's, and the button's is reached by its path.
    EXPECT_EQ(Text(sheet, "caption").GetText(), "Level 7");
    EXPECT_EQ(Text(sheet, "buyButton/caption").GetText(), "Upgrade");
}

TEST_F(StageTest, HandlesOutliveTheirItems) {
    const ScrollView list = LoadList(1);
    const Text tile(list, "tile");
    tile.SetVisible(false);
    list.SetVisible(false);
    EXPECT_FALSE(tile.Visible());
    tile.SetVisible(true);
    // Visible() is the item's own setting, while IsShown() also depends on its parents: the tile
    // is set visible again inside a list that is still hidden.
    EXPECT_TRUE(tile.Visible());
    EXPECT_FALSE(tile.IsShown());

    list.Destroy();
    // The first round uses the handle right after the destruction, the second after frames have
    // run; in both, setting the text must do nothing.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(tile.IsDestroyed());
        tile.SetText("harmless");
        RunFrames();
    }
}

TEST_F(StageTest, ADragOverAButtonScrollsWithoutClicking) {
    const ScrollView list = LoadList(40);
    EXPECT_FALSE(CanTap("tile[12]"));

    const Vector2 start = FindTapTarget(Stage::Current(), "tile[5]")->Point;
    Drag(start, start - Vector2(0, 150));
    Wait(1);
    EXPECT_GT(list.ScrollOffset(), 200);
    EXPECT_FALSE(CanTap("tile[0]"));

    Tap("tile[9]");
    list.ScrollTo(list.Children()[39], 0.1F);
    // The scroll takes 0.1 seconds, so the wait lets it end before the tap looks for the last
    // tile.
    Wait(0.2);
    Tap("tile[39]");
    // Tile 5, where the drag began, must be missing here; only the two real taps count.
    EXPECT_THAT(_clicked, testing::ElementsAre(9, 39));
}

TEST_F(StageTest, AButtonSwellsWhileItIsHeldUnlessItIsNotInteractable) {
    const Item tile = Load("GalleryTile");
    const Item look(tile, "look");
    const Vector2 point = FindTapTarget(Stage::Current(), "tile")->Point;
    // Presses, waits for the swelling to end and reads the scale, then releases and checks that it
    // is back at 1, so that the next call starts from rest.
    const auto scaleWhileHeld = [&] {
        Pointer().Press(point);
        Wait(0.2);
        const double held = look.GetNumber("scale");
        Pointer().Release();
        Wait(0.2);
        EXPECT_EQ(look.GetNumber("scale"), 1);
        return held;
    };

    EXPECT_NEAR(scaleWhileHeld(), 1.05, 1e-6);
    tile.Set("interactable", false);
    EXPECT_EQ(scaleWhileHeld(), 1);
}

TEST_F(StageTest, ADialogKeepsTapsAndTheWheelFromWhatItCovers) {
    const ScrollView list = LoadList(40);
    // Looked up before the dialog opens, because the tile is no target once it is covered. The
    // same point then serves for all three taps.
    const Vector2 point = FindTapTarget(Stage::Current(), "tile[1]")->Point;
    const Item dialog = Load("DialogGallery");

    EXPECT_FALSE(CanTap("tile[1]"));
    EXPECT_TRUE(CanTap("dialogGallery/closeBackground"));
    Tap(point);
    Wheel(-1);
    Wait(0.5);
    EXPECT_THAT(_clicked, testing::IsEmpty());
    EXPECT_EQ(list.ScrollOffset(), 0);

    // The dialog stays open but no longer takes the pointer, so the same tap and wheel step now
    // reach the list: one click, and 200 of scrolling.
    Group(dialog).SetBlocksPointer(false);
    Tap(point);
    Wheel(-1);
    Wait(0.5);
    EXPECT_THAT(_clicked, testing::ElementsAre(1));
    EXPECT_EQ(list.ScrollOffset(), 200);

    Group(list).SetInteractable(false);
    Tap(point);
    // Still the one click from before: a list that is not interactable keeps its tiles from being
    // clicked.
    EXPECT_EQ(_clicked.size(), 1);
}

TEST_F(StageTest, ALayeredPartRisesAboveAPanelAndStillBelongsToItsView) {
    const Item hud = Load("HudGallery");
    const Item cash(hud, "cash");
    const Rect bounds = Item(cash, "addButton").ScreenBounds();
    Load("DialogGallery");
    EXPECT_FALSE(CanTap("addButton"));

    cash.SetSortingLayer(SortingLayers::HudOverlay);
    RunFrames();
    EXPECT_TRUE(CanTap("cash/addButton"));
    // Found through the view as before and at the same place, so the new layer changes neither
    // whom the part belongs to nor where it is.
    EXPECT_EQ(Item(hud, "addButton").ScreenBounds(), bounds);

    Stage::Current().SetSafeInsets(40, 0);
    RunFrames();
    // The inset of 40 must push the raised part down just as it would in its view.
    EXPECT_EQ(Item(hud, "addButton").ScreenBounds().Y, bounds.Y + 40);

    // Hiding the view has to hide the raised part too. Visible comes last, so that the text's
    // absence at the end is due to Destroy().
    for (const bool visible : {false, true}) {
        hud.SetVisible(visible);
        EXPECT_EQ(CanTap("addButton"), visible);
    }
    hud.Destroy();
    RunFrames();
    EXPECT_FALSE(Sees("24.8K"));
}

TEST_F(StageTest, AMaskLetsTapsThroughItsHoleOnly) {
    const Item hud = Load("HudGallery");
    EXPECT_FALSE(Stage::Current().TakesPointerAt({270, 600}));
    Item(hud, "mask").SetVisible(true);

    EXPECT_TRUE(Stage::Current().TakesPointerAt({270, 600}));
    EXPECT_FALSE(CanTap("addButton"));
    EXPECT_TRUE(CanTap("settingsButton"));
}

TEST_F(StageTest, AFollowerKeepsItsPivotOnAWorldPoint) {
    const Item bubble = Stage::Current().Load("kit/Bubble.qml").Root;
    scene::Camera& camera = scene::World::Current().Camera();
    bubble.Follow(Vector3(1, 2, 3));
    // Moved after Follow(), so a bubble that was placed only once would now be off its point.
    camera.Pivot.x += 4;
    RunFrames();

    const Rect bounds = bubble.ScreenBounds();
    // The pivot is taken to be the middle of the lower edge.
    const Vector2 tip(bounds.Center().x, bounds.Y + bounds.Height);
    EXPECT_LT(glm::distance(tip, camera.WorldToScreen(Vector3(1, 2, 3))), 0.01);
}

TEST_F(StageTest, TogglesAndSlidersReportThePlayersChangesOnly) {
    const Item dialog = Load("DialogGallery");
    const Toggle toggle(dialog, "toggle");
    const Slider slider(dialog, "slider");
    std::vector<float> values;
    toggle.OnValueChanged().Subscribe([&](bool on) { values.push_back(on); }).AddTo(_subscriptions);
    slider.OnValueChanged().Subscribe([&](float value) { values.push_back(value); }).AddTo(_subscriptions);

    toggle.SetOn(false);
    slider.SetValue(0.2F);
    Tap("toggle");
    // Setting the toggle and the slider from code reported nothing, or 0 and 0.2 would precede the
    // 1 of the tap.
    EXPECT_THAT(values, testing::ElementsAre(1));
    Drag(slider.ScreenPosition(), {0, 0});
    // The drag may report several values on its way, so only the last counts; it ends far beyond
    // the slider and stops at 0.
    EXPECT_EQ(values.back(), 0);
}

TEST_F(StageTest, LabelsFollowTheLanguageWrapAndFindTheirLinks) {
    const Text message(Load("DialogGallery"), "message");
    std::string language = "en";
    Stage::Current().SetTranslator([&](std::string_view term) { return fmt::format("{} in {}", term, language); });
    message.SetTerm("Hello");
    // The translator holds the variable by reference, so Retranslate() asks for the stored term
    // again and gets the new language.
    language = "de";
    Stage::Current().Retranslate();
    EXPECT_TRUE(Sees("Hello in de"));
    const float line = message.Size().y;

    message.SetText("<link=\"terms\">Supercalifragilistic-expialidocious and then a good deal more</link><br>plain");
    // The link wraps onto two lines and the break puts the plain word on a third.
    EXPECT_FLOAT_EQ(message.Size().y, 3 * line);
    const Rect bounds = message.ScreenBounds();
    // Five below the top lies on the link's first line, five above the bottom on the plain word,
    // which has no link.
    EXPECT_EQ(message.LinkAt({bounds.Center().x, bounds.Y + 5}), "terms");
    EXPECT_EQ(message.LinkAt({bounds.Center().x, bounds.Y + bounds.Height - 5}), std::nullopt);
}

// A path longer than a line breaks after a slash, where the words around it have no room to break, rather than shrink
// the whole text; and a word that cannot break at all still shrinks.
TEST_F(StageTest, RunningTextBreaksALongPathAfterItsSlashes) {
    const Text message(Load("DialogGallery"), "message");
    message.SetText("Short");
    const float line = message.Size().y;
    const std::string path = "/home/player/.local/share/homeroom/documents/privacy.html";

    message.SetText("You can find it here: " + path + path);
    const float lines = message.Size().y / line;
    EXPECT_GE(lines, 2.5);
    // Text at full size is a whole number of lines high, whereas shrunk lines would leave a
    // fraction.
    EXPECT_NEAR(lines, std::round(lines), 0.01) << "Shrunk";
    message.SetText("<nobr>" + path + path + "</nobr>");
    // With no break allowed, the text stays on one line and must shrink to fit, so it is lower
    // than a normal line.
    EXPECT_LT(message.Size().y, line * 0.9);
}

}  // namespace
}  // namespace homeroom::widgets
