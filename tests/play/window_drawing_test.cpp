#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include "game/school_day/exams/exam_results_trigger.h"
#include "platform/host/internal/qt_application.h"
#include "platform/host/internal/surface.h"
#include "platform/render/internal/picture_image.h"
#include "platform/widgets/item.h"
#include "platform/widgets/stage.h"
#include "support/pictures.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

/// Kept for the rest of the process once made, as the game keeps its own.
host::DisplayConnection* Display = nullptr;

/// A frame, and where the dialog lies in it.
struct Drawn {
    render::Picture Frame;
    Rect Dialog;
};

/// The states that are compared, each reached in the same steps from the same savegame, seed and time. `Resized` is
/// the consent in a window that was smaller when the game started, compared with a fresh start at the window's size.
enum class DrawnState { Consent, WelcomeBack, Shop, Settings, Classroom, ExamResults, Prestige, Resized };

/// A window draws every frame, as the player's does, also while a dialog grows from nothing as it opens. A picture
/// without a window is drawn only when it is asked for, once all is at rest. What the window's nodes keep from the
/// frames in between must not show.
class WindowDrawing : public PlayTest, public testing::WithParamInterface<DrawnState> {
protected:
    void SetUp() override {
        // On the desktop's display, as the game is, when this test has the program to itself (as under CTest).
        if (!QCoreApplication::instance()) Display = new host::DisplayConnection;
        // As a player starts it, where the screen has room for that beside a title bar; else smaller.
        const QSize room = QGuiApplication::primaryScreen()->availableSize();
        if (room.height() * 9 / 10 < Options().Size.y) Options().Size = {320, 560};
    }

    Drawn DrawnIn(bool windowed) {
        if (IsRunning()) Kill();
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        Options().Windowed = windowed;
        Options().Start.UtcStart = DateTime(2026, 1, 5, 9, 0, 0, DateTimeKind::Utc);
        switch (GetParam()) {
            case DrawnState::Consent: StartShown(); break;
            case DrawnState::Resized: windowed ? StartResized() : StartShown(); break;
            case DrawnState::WelcomeBack:
                StartInSchool();
                Wait(5);
                Quit();
                Options().Start.UtcStart = Options().Start.UtcStart.AddDays(1);
                StartShown();
                UntilLevel();
                break;
            case DrawnState::Shop:
            case DrawnState::Settings:
            case DrawnState::Classroom:
                StartInSchool();
                TapWhenReady(GetParam() == DrawnState::Shop       ? "shopButton"
                             : GetParam() == DrawnState::Settings ? "settingsButton"
                                                                  : "classroom-1");
                break;
            case DrawnState::ExamResults:
                StartInSchool();
                Get<IExamResultsTrigger>().PublishResults({.ReputationsChange = 2, .CurrentReputation = 2});
                break;
            case DrawnState::Prestige:
                StartInSchool(PreparedSavegame().TutorialsDone().WithReputation(1000));
                TapWhenReady("schoolsButton");
                TapWhenReady("prestigeButton");
                break;
        }
        // Long enough for the dialog to open, and for its icons and labels, painted on other threads, to arrive.
        Frames(120);
        const widgets::Item dialog = TopPanel();
        if (!windowed) return {Frame(), dialog.ScreenBounds()};
        return {render::FromImage(Engine().Surface().Window().grabWindow()), dialog.ScreenBounds()};
    }

    void StartInSchool(PreparedSavegame savegame = PreparedSavegame().TutorialsDone()) {
        WriteFile("savegame.json", savegame.ToJson());
        StartShown();
        TapWhenReady("acceptButton");
        UntilLevel();
        StopClock();
    }

    /// The panel in front.
    static widgets::Item TopPanel() {
        const std::vector<widgets::Item> panels =
            widgets::Stage::Current().Layer(widgets::SortingLayers::Panels).Children();
        for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel)
            if (panel->IsShown() && panel->Has("panelRoot")) return {*panel, "panelRoot"};
        throw playtest::PlayException("No panel is open.");
    }

    /// Starts in a window of about half the size that it is compared at, and of another shape, then gives it that size,
    /// as a player does who drags its corner.
    void StartResized() {
        const glm::ivec2 size = Options().Size;
        Options().Size = size / 2 + glm::ivec2(3, 7);
        StartShown();
        Options().Size = size;
        Frames(30);
        QQuickWindow& window = Engine().Surface().Window();
        window.resize(size.x, size.y);
        for (int wait = 0; wait < 500 && window.contentItem()->size() != QSizeF(size.x, size.y); ++wait)
            Frames(1);
        ASSERT_EQ(window.contentItem()->size(), QSizeF(size.x, size.y));
    }

    /// Once a window is shown, every frame draws it.
    void StartShown() {
        Start();
        if (!Options().Windowed) return;
        for (int wait = 0; wait < 500 && !Engine().Surface().Window().isExposed(); ++wait)
            Frames(1);
        ASSERT_TRUE(Engine().Surface().Window().isExposed());
    }

    /// As the program's own loop does in a window: the desktop's news, and what other threads deliver, come between.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            QCoreApplication::processEvents();
            RunFrames();
        }
    }
};

TEST_P(WindowDrawing, DrawsTheDialogAsAPictureWithoutAWindowDoes) {
    const Drawn offscreen = DrawnIn(false);
    const Drawn windowed = DrawnIn(true);
    ASSERT_EQ(windowed.Frame.Width, offscreen.Frame.Width);
    ASSERT_EQ(windowed.Frame.Height, offscreen.Frame.Height);
    EXPECT_EQ(windowed.Dialog, offscreen.Dialog);
    // A window blends a few levels apart from a picture, here and there, and so does the world where it shows through.
    // A shape made for a passing size covers much of the screen, by far more.
    EXPECT_EQ(PixelsApart(windowed.Frame, offscreen.Frame, offscreen.Dialog, 8), 0);
    const int area = int(offscreen.Dialog.Width * offscreen.Dialog.Height);
    EXPECT_LT(PixelsApart(windowed.Frame, offscreen.Frame, offscreen.Dialog, 0), area / 100);
}

std::string NameOf(const testing::TestParamInfo<DrawnState>& state) {
    constexpr std::array Names = {"Consent",   "WelcomeBack", "Shop",     "Settings",
                                  "Classroom", "ExamResults", "Prestige", "Resized"};
    return Names[size_t(state.param)];
}

INSTANTIATE_TEST_SUITE_P(Panels, WindowDrawing,
                         testing::Values(DrawnState::Consent, DrawnState::WelcomeBack, DrawnState::Shop,
                                         DrawnState::Settings, DrawnState::Classroom, DrawnState::ExamResults,
                                         DrawnState::Prestige, DrawnState::Resized),
                         NameOf);

}  // namespace
}  // namespace homeroom
