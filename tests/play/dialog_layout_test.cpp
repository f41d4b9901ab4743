/*
 * Opens dialogs, mission banners and tutorial scenes in a running level and checks by their screen
 * rectangles that nothing drawn on top covers what has to be read beneath. The fixture keeps the
 * latest HUD state from a subscription, turns the shown widgets of the HUD and of the top panel
 * into lists of rectangles, and compares two such lists pair by pair. StartWatching has to follow
 * the start of the level and precede HudOverPanels, which decides by the subscribed state which
 * parts count.
 */
#include <fmt/format.h>

#include "game/areas/construction/construction_status.h"
#include "game/characters/staff/staff_hiring_model.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/missions/banner/mission_banner_view.h"
#include "game/school_day/reputation/reputation_model.h"
#include "game/tutorials/dialog/tutorial_dialog_view.h"
#include "game/tutorials/persistence/tutorial_savegame.h"
#include "platform/widgets/stage.h"
#include "play/dialogs_to_open.h"
#include "playtest/tutorial_follower.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "ui/hud/hud_model.h"
#include "ui/hud/hud_view.h"
#include "ui/panels/panel_management_service.h"
#include "ui/panels/panel_view.h"

namespace homeroom {
namespace {

// Limit in seconds for following the tutorial until the awaited line is spoken.
constexpr double SchoolDaySeconds = 200;

std::string Describe(const Rect& rect) {
    return fmt::format("({}, {}, {}x{})", rect.X, rect.Y, rect.Width, rect.Height);
}

/// What of an item shows on the screen: the rectangles of it and of all that is shown inside it.
void CollectShown(const widgets::Item& item, std::vector<Rect>& rects) {
    // A hidden or fully transparent item ends the walk for its whole subtree, so children that are
    // themselves marked as shown are not counted under it.
    if (!item.IsShown() || item.Alpha() == 0) return;
    // An item without an area adds nothing, but its children are still visited, as a container of
    // zero size can hold visible ones. The parent is added before its children, and the banner
    // test relies on that order.
    if (const Rect bounds = item.ScreenBounds(); bounds.Width > 0 && bounds.Height > 0) rects.push_back(bounds);
    for (const auto& child : item.Children())
        CollectShown(child, rects);
}

class DialogLayout : public PlayTest {
protected:
    void StartWatching() {
        Get<IHudModel>().HudState().Subscribe([this](const HudState& state) { _state = state; }).AddTo(_subscriptions);
    }

    /// The parts of the HUD that its state draws over the panels.
    std::vector<Rect> HudOverPanels() {
        using enum HudStateItem;
        auto& hud = Get<HudView>();
        std::vector<Rect> rects;
        // Each part is paired with the field of the state that says where it is drawn. The first
        // two are widgets that the HUD view holds, the others are looked up by name beneath it.
        const std::pair<HudStateItem, widgets::Item> parts[] = {
            {_state.Cash, hud.CashHudView},
            {_state.SuperCash, hud.SuperCashHudView},
            {_state.Reputation, widgets::Item(hud, "reputationLayer")},
            {_state.Schedule, widgets::Item(hud, "scheduleLayer")},
            {_state.RightHud, widgets::Item(hud, "rightHud")},
            {_state.AdBubbles, widgets::Item(hud, "adBubbleLayer")},
        };
        for (const auto& [state, item] : parts) {
            // Parts in any state but Overlay are left out, so the list can come back empty.
            if (state == Overlay) CollectShown(item, rects);
        }
        return rects;
    }

    /// What the top-most panel shows of itself, its close button included.
    std::vector<Rect> TopPanel() {
        const auto& panels = Get<IPanelManagementService>().OpenPanelViews();
        std::vector<Rect> rects;
        // Without an open panel there is nothing to peek at; the empty list then fails in
        // ExpectApart instead of passing unnoticed.
        if (panels.Count() == 0) return rects;
        const auto* view = dynamic_cast<const PanelView*>(panels.Peek());
        if (view) CollectShown(widgets::Item(*view, "panelRoot"), rects);
        return rects;
    }

    /// That no part of `above` lies on any of `below`, with the panels' names for a failure.
    void ExpectApart(const std::vector<Rect>& above, const std::vector<Rect>& below, const std::string& where) {
        // With an empty list the loops below would compare nothing and pass. A failed assertion
        // leaves only this helper, so the calling test still goes on.
        ASSERT_FALSE(above.empty()) << where;
        ASSERT_FALSE(below.empty()) << where;
        for (const Rect& a : above) {
            for (const Rect& b : below) {
                EXPECT_FALSE(a.Overlaps(b)) << Describe(a) << " over " << Describe(b) << " in " << where;
            }
        }
    }

    HudState _state;
};

class DialogsBeneathTheHud : public DialogLayout, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(DialogsBeneathTheHud, NoPartOfTheHudAboveThePanelsLiesOnADialog) {
    // The window size is an option of the start, so it has to be set before the level is started.
    Options().Size = GetParam();
    StartLevel(PreparedSavegame().TutorialsDone().Rich().ToJson());
    StartWatching();
    auto& panels = Get<IPanelManagementService>();
    for (const auto& [name, open] : DialogsToOpen()) {
        panels.CloseAllPanels();
        Wait(0.5);
        open(*this);
        // Some dialogs need several taps to open, so the panel is awaited by name. The fixed wait
        // after it keeps the rectangles from being measured at the moment of opening.
        Until([&] { return IsOpen(name); });
        Wait(1.5);
        const std::string where = name + " " + testing::PrintToString(Report().Panels);
        // Ensures that the ad bubbles are among the parts compared below, so the check cannot pass
        // on the other HUD parts alone.
        ASSERT_EQ(_state.AdBubbles, HudStateItem::Overlay) << where;
        ExpectApart(HudOverPanels(), TopPanel(), where);
    }
}

// Whatever is open, a banner is drawn over it, and nothing that the HUD draws over the panels lies on the banner.
TEST_P(DialogsBeneathTheHud, AMissionsBannerIsReadWholeOverAnyPanel) {
    Options().Size = GetParam();
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    StopClock();
    StartWatching();
    struct Case {
        std::string Title;
        std::function<void()> Open;
        std::function<void()> CompleteAMission;
    };
    // Each round completes a mission by another route, a hire, 12 reputation or 300 cash, so no
    // round depends on repeating the step of an earlier one.
    const std::vector<Case> cases = {
        {"", [] {}, [&] { Get<IStaffHiringModel>().Hire(); }},
        {"Daily Rewards", [&] { TapWhenReady("dailyRewardsButton"); },
         [&] { Get<IReputationModel>().ChangeReputation(12); }},
        {"Shop", [&] { TapWhenReady("shopButton"); }, [&] { Get<ICashPersistence>().AddCash(300); }},
    };
    auto& panels = Get<IPanelManagementService>();
    Wait(1);
    for (const auto& [panelTitle, open, complete] : cases) {
        const std::string where = panelTitle.empty() ? "no panel" : panelTitle;
        panels.CloseAllPanels();
        Wait(0.5);
        open();
        Wait(1);
        complete();
        // At rest, halfway through its stay.
        Wait(1.5);
        std::vector<Rect> banner;
        CollectShown(widgets::Item(Get<MissionPopUpBannerView>(), "card"), banner);
        ASSERT_FALSE(banner.empty()) << where;
        // CollectShown lists an item ahead of its children, so the first rectangle is the card's
        // own.
        const Rect& card = banner.front();
        // The edges count as inside: in a window 360 wide, a card at 20 with a width of 340 ends
        // at 360 and still passes.
        EXPECT_TRUE(card.X >= 0 && card.Y >= 0 && card.X + card.Width <= float(GetParam().x) &&
                    card.Y + card.Height <= float(GetParam().y))
            << Describe(card) << " over " << where;
        const auto hud = HudOverPanels();
        // The HUD may have nothing over the panels here, and ExpectApart would fail on an empty
        // list.
        if (!hud.empty()) ExpectApart(banner, hud, where);
        // Drawn in front of the panel: its title comes after the panel's.
        const auto texts = Texts();
        const auto title = std::ranges::find(texts, "Mission complete!");
        // A title that was not found would be the end iterator, which compares greater than any
        // text found and would pass the order check below.
        ASSERT_NE(title, texts.end()) << where;
        if (!panelTitle.empty()) {
            const auto beneath = std::ranges::find(texts, panelTitle);
            ASSERT_NE(beneath, texts.end()) << where;
            EXPECT_GT(title, beneath) << "the banner is drawn beneath " << where;
        }
        // The banner has to be gone before the next round, which would otherwise find the old card
        // and title and take them for its own.
        Until([&] { return !Sees("Mission complete!"); }, 5);
    }
}

class HeadteacherBeneath : public DialogLayout {
protected:
    // Waits for both the text and a continue button that can be tapped, then one second more,
    // before measuring. The speaker is compared with the top panel, so a panel must be open at
    // that point.
    void SpeaksBeneath(std::string_view text) {
        _player.FollowUntil([&] { return Sees(text) && CanTap("tutorialContinueButton"); }, SchoolDaySeconds);
        Wait(1);
        std::vector<Rect> speaker;
        CollectShown(widgets::Item(Get<TutorialDialogView>(), "speaker"), speaker);
        ExpectApart(speaker, TopPanel(), std::string(text));
    }

    playtest::TutorialFollower _player{*this};
};

TEST_F(HeadteacherBeneath, TheNewTeachersWelcome) {
    PreparedSavegame savegame = PreparedSavegame().TutorialsDone().WithClassrooms(1);
    // Only the staff tutorial is reopened, so no other one speaks in its place.
    for (TutorialSavegame& tutorial : savegame.Data().TutorialPoolSavegame.Tutorials) {
        if (tutorial.TutorialId == TutorialType::StaffTutorial) tutorial.IsCompleted = false;
    }
    // The second classroom is left at the step before its inauguration, which is what the tap on
    // its ready button below needs.
    savegame.School().ConstructableAreaSavegamePool.ConstructableAreas[AreaGlossary::Classroom2].ConstructionStatus =
        ConstructionStatus::CanInaugurate;
    StartLevel(savegame.ToJson());
    Drag({450, 500}, {250, 500});
    TapWhenReady("classroom-2-site/buildReadyButton");
    SpeaksBeneath("newest member of your staff");
}

TEST_F(HeadteacherBeneath, TheFirstExamsResults) {
    StartNewGame();
    SpeaksBeneath("Literature");
}

// Two upright windows and a wide one. The size becomes the end of the test's name, as in 540x960,
// which has only characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Windows, DialogsBeneathTheHud,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(360, 640), glm::ivec2(1280, 800)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace homeroom
