/*
 * Checks what of the HUD can be seen and tapped while panels, dialogs and overlays come and go, in
 * several languages' formats and window sizes. Most checks compare two sides: the state that the
 * HUD model last sent, and what the screen really offers to a tap. Panels are opened by taps or
 * through the game's services, and waits let them settle before anything is read. Where view
 * rectangles do not tell enough, frames are rendered with and without an item and compared by
 * pixels. The last tests follow closing panels, cash gains and queued reward overlays through
 * time.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>

#include "game/areas/views/school_areas_view.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/feedback/cash_gain_view.h"
#include "game/school_day/overview/school_overview_panel_view.h"
#include "game/school_day/reputation/reputation_hud_view.h"
#include "platform/render/picture.h"
#include "platform/scene/world.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/inspection.h"
#include "play/dialogs_to_open.h"
#include "playtest/targets.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "ui/camera/game_camera_controller.h"
#include "ui/confirmation/confirmation_service.h"
#include "ui/hud/hud_model.h"
#include "ui/hud/hud_view.h"
#include "ui/panels/panel_controller_service.h"
#include "ui/panels/panel_management_service.h"
#include "ui/panels/panel_requests.h"
#include "ui/panels/panel_view.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"
#include "ui/settings/language_settings_panel_view.h"

namespace homeroom {

// Only named as the type argument when the panel is opened, for which a declaration is enough.
class SettingsPanelView;

namespace {

using testing::ElementsAre;
using Target = widgets::TapTarget;

class Hud : public PlayTest {
protected:
    /// The reputation on the card of the school being played, as the schools panel shows it; empty if it shows none.
    std::string CurrentSchoolsReputation() {
        for (const auto& card :
             Get<IPanelControllerService<SchoolOverviewPanelView>>().View().SchoolContainer.Children()) {
            // Cards without a reputation text and cards of schools not being played are passed
            // over; the first active one decides.
            if (!card.Has("reputationText") || !card.GetBool("isActive")) continue;
            const widgets::Text text(card, "reputationText");
            return text.IsShown() ? text.GetText() : "";
        }
        // The empty result alone could also mean a hidden text, so a missing card is reported as a
        // failure of its own. The test goes on after it.
        ADD_FAILURE() << "No card of the school being played";
        return "";
    }

    /// What of the world a tap would reach.
    std::vector<std::string> WorldTargetNames() {
        std::vector<std::string> names;
        for (const auto& target : playtest::WorldTargets(Get<scene::World>(), Get<widgets::Stage>())) {
            names.push_back(target.Name);
        }
        return names;
    }
};

// Made of the defaults alone, so it changes along with the defaults that HudState declares.
constexpr HudState AllOverlay;
// The six items are given by position, so the order of the fields in HudState matters here; the
// flags after them keep their defaults.
constexpr HudState AllUnderlay{HudStateItem::Underlay, HudStateItem::Underlay, HudStateItem::Underlay,
                               HudStateItem::Underlay, HudStateItem::Underlay, HudStateItem::Underlay};
// Cash, reputation and gems are not named and so keep their defaults, which is what leaves the
// counters above the shop.
constexpr HudState BesideTheShop{.Schedule = HudStateItem::Hidden,
                                 .AdBubbles = HudStateItem::Underlay,
                                 .RightHud = HudStateItem::Underlay,
                                 .Settings = false};

// The tests compare states through this text, so that a failure reads in words. A field that is
// not written here is not compared; the two flags appear only when they are set.
std::string Describe(const HudState& state) {
    std::ostringstream out;
    out << "cash " << static_cast<int>(state.Cash) << ", reputation " << static_cast<int>(state.Reputation)
        << ", clock " << static_cast<int>(state.Schedule) << ", gems " << static_cast<int>(state.SuperCash)
        << ", adverts " << static_cast<int>(state.AdBubbles) << ", right " << static_cast<int>(state.RightHud)
        << (state.Settings ? ", settings" : "") << (state.SchoolOverview ? ", schools" : "");
    return out.str();
}

/// What of the HUD a player can reach in that state, above whatever panel is open.
std::vector<std::string> Reachable(const HudState& state) {
    std::vector<std::string> names;
    if (state.Cash == HudStateItem::Overlay) names.emplace_back("hud/cash/goToShopButton");
    if (state.Schedule == HudStateItem::Overlay) names.emplace_back("scheduleButton");
    // The settings button needs both its own flag and the right-hand column above the panel;
    // either one missing puts it out of reach.
    if (state.Settings && state.RightHud == HudStateItem::Overlay) names.emplace_back("settingsButton");
    return names;
}

TEST_F(Hud, TheSettingsCoverItTheShopKeepsTheCountersAboveAndAnOverlayLeavesItAsItIs) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    StopClock();
    HudState state;
    // Each new state overwrites the last, so after a wait the variable holds the newest one the
    // model sent.
    Get<IHudModel>().HudState().Subscribe([&](const HudState& latest) { state = latest; }).AddTo(_subscriptions);
    auto& panels = Get<IPanelManagementService>();
    const auto overlay = [&] { Get<IRewardOverlayTrigger>().ShowOverlay({.HeaderText = "Well done"}); };
    const auto question = [&] {
        Get<IConfirmationService>().ShowConfirmationPanel({.DescriptionText = "Sure?", .ConfirmationText = "Yes"});
    };
    // Starts from an empty stack, so the shop button is not under a panel left by the step before.
    const auto shop = [&] {
        panels.CloseAllPanels();
        TapWhenReady("shopButton");
    };

    // One entry of the walk below: how to get there, the whole panel stack expected from bottom to
    // top, and the HUD state that goes with it.
    struct Step {
        std::function<void()> Open;
        std::vector<std::string> Panels;
        HudState State;
    };
    // The steps build on one another: an overlay step without a close adds to the panels of the
    // step before it. Moving or removing one changes the stack that the next expects.
    const std::vector<Step> steps = {
        {[] {}, {}, AllOverlay},
        {[&] { TapWhenReady("settingsButton"); }, {"SettingsPanelView"}, AllUnderlay},
        {overlay, {"SettingsPanelView", "RewardOverlayPanelView"}, AllUnderlay},
        // Any panel that has no state of its own leaves the whole HUD above it.
        {[&] {
             panels.CloseAllPanels();
             TapWhenReady("settingsButton");
             TapWhenReady("languagesButton");
         },
         {"SettingsPanelView", "LanguageSettingsPanelView"},
         AllOverlay},
        {shop, {"ShopPanelView"}, BesideTheShop},
        {overlay, {"ShopPanelView", "RewardOverlayPanelView"}, BesideTheShop},
        {[&] {
             shop();
             question();
         },
         {"ShopPanelView", "ConfirmationView"},
         BesideTheShop},
        {[&] {
             panels.CloseAllPanels();
             overlay();
         },
         {"RewardOverlayPanelView"},
         AllOverlay},
        {[&] {
             panels.CloseAllPanels();
             question();
         },
         {"ConfirmationView"},
         AllOverlay},
    };
    for (const auto& step : steps) {
        step.Open();
        Wait(1);
        const std::string where = testing::PrintToString(step.Panels);
        // Stops the test at the first wrong stack, since the steps after it would start from the
        // wrong place.
        ASSERT_EQ(Report().Panels, step.Panels);
        EXPECT_EQ(Describe(state), Describe(step.State)) << where;
        for (const std::string name : {"hud/cash/goToShopButton", "scheduleButton", "settingsButton"}) {
            // Checks both directions: a button that should be reachable must take a tap, and one
            // that should not must refuse it.
            EXPECT_EQ(CanTap(name), std::ranges::count(Reachable(step.State), name) > 0) << name << " over " << where;
        }
    }
}

// A dialog keeps every tap off the world, whatever of the HUD stays above it.
TEST_F(Hud, NoDialogLetsATapThroughToTheWorldAndEachLeavesTheHudItsState) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    StopClock();
    HudState state;
    Get<IHudModel>().HudState().Subscribe([&](const HudState& latest) { state = latest; }).AddTo(_subscriptions);
    Wait(1);
    // Shows that the world can be tapped to begin with; without this, the empty lists below would
    // prove nothing.
    ASSERT_THAT(WorldTargetNames(), testing::Contains("classroom-1"));

    for (const auto& [panel, open] : DialogsToOpen()) {
        open(*this);
        Until([&] { return IsOpen(panel); });
        Wait(1);
        // Only the top of the stack is compared, because an opener may pass through other panels
        // on its way.
        ASSERT_EQ(Report().Panels.back(), panel);
        EXPECT_THAT(WorldTargetNames(), testing::IsEmpty()) << "through " << panel;
        EXPECT_EQ(Describe(state), Describe(AllOverlay)) << panel;
        for (const std::string name : {"hud/cash/goToShopButton", "scheduleButton", "settingsButton"}) {
            EXPECT_EQ(CanTap(name), std::ranges::count(Reachable(AllOverlay), name) > 0) << name << " over " << panel;
        }
        // Each dialog starts from the bare school, so one that fails to open its panel is not
        // hidden by the one before.
        Get<IPanelManagementService>().CloseAllPanels();
        Wait(1);
    }
    // The world has to come back within reach once the last dialog is gone.
    EXPECT_THAT(WorldTargetNames(), testing::Contains("classroom-1"));
}

TEST_F(Hud, InGermanShortAmountsKeepTheirPointAndTheSchoolsShowWholeReputation) {
    auto savegame = PreparedSavegame().TutorialsDone().WithReputation(12.9);
    savegame.School().CashSavegame.Cash = 2620;
    StartLevel(savegame.ToJson());
    TapWhenReady("settingsButton");
    TapWhenReady("languagesButton");
    TapWhenReady("languageButton");
    // The choice of language reloads the level, so the clock is stopped and the views are fetched
    // only afterwards.
    UntilReloaded();
    StopClock();
    Wait(1);
    // 2620 is shortened to thousands with a point, even though German writes a comma.
    EXPECT_TRUE(Sees("2.62K"));
    // The HUD's own reputation is written as the language writes numbers.
    EXPECT_TRUE(Sees("12,9"));
    auto& gain = Get<CashGainView>();
    gain.SetCash(1500, 1.5);
    gain.CreateCashPopUpAnimation([] {});
    Wait(0.5);
    EXPECT_TRUE(Sees("x1.5"));

    TapWhenReady("schoolsButton");
    Wait(1);
    // 12.9 is cut to 12 rather than rounded to 13.
    EXPECT_THAT(CurrentSchoolsReputation(), testing::EndsWith(" 12"));
    const auto texts = Texts();
    // Exactly one text reads 12,9, the HUD's own: a second would mean that a school's card shows
    // the fraction too.
    EXPECT_EQ(std::ranges::count(texts, std::string("12,9")), 1) << testing::PrintToString(texts);
}

// A reputation to put into the savegame and the exact text that the HUD must make of it.
struct FarReputation {
    double Reputation;
    std::string OnTheHud;
};

// No play comes near these, but a savegame may hold them.
class ReputationPastAnyPlay : public Hud, public testing::WithParamInterface<FarReputation> {};

TEST_P(ReputationPastAnyPlay, ReadsAsANumberOnTheHudAndTheSchoolsCard) {
    StartLevel(PreparedSavegame().TutorialsDone().WithReputation(GetParam().Reputation).ToJson());
    StopClock();
    Wait(1);
    EXPECT_EQ(widgets::Text(Get<ReputationHudView>(), "").GetText(), GetParam().OnTheHud);

    TapWhenReady("schoolsButton");
    Wait(1);
    // The card may end in letters for the magnitude or in an exponent such as E+308. Bare digits
    // do not match, so 3e9 has to be shortened here although the HUD writes it out.
    EXPECT_THAT(CurrentSchoolsReputation(), testing::MatchesRegex(R"(.* [0-9.]+([A-Za-z]+|E\+[0-9]+))"));
}

INSTANTIATE_TEST_SUITE_P(Hud, ReputationPastAnyPlay,
                         testing::Values(FarReputation{3e9, "3000000000"}, FarReputation{1e308, "1E+308"},
                                         FarReputation{std::numeric_limits<double>::max(), "1.79769313486232E+308"}),
                         [](const auto& info) { return std::to_string(info.index); });

// The second school starts with building sites beneath the right-hand column and at the edge of the screen.
class HudAndSigns : public Hud, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(HudAndSigns, EverySignInSightStandsWhollyInViewBesideTheHud) {
    // The size is part of the options the level starts with, so it is set before the start.
    Options().Size = GetParam();
    StartLevel(PreparedSavegame().TutorialsDone().InSecondSchool().ToJson());
    StopClock();
    Wait(1);
    std::vector<Target> signs;
    std::vector<Target> hud;
    for (const auto& target : Targets()) {
        if (target.Name.ends_with("site/buildButton")) signs.push_back(target);
        if (target.Name.starts_with("offerBubble") || target.Name == "dailyRewardsButton" ||
            target.Name.ends_with("AdBubble") || target.Name == "settingsButton") {
            hud.push_back(target);
        }
    }
    // Both lists need entries, or the loops below would pass without comparing anything.
    ASSERT_GE(signs.size(), 3U);
    ASSERT_GE(hud.size(), 3U);
    // The widest sign is taken as the full width, so a sign clipped by the edge of the screen
    // shows up as narrower.
    const float buttonWidth =
        std::ranges::max(signs, {}, [](const Target& sign) { return sign.Bounds.Width; }).Bounds.Width;
    for (const auto& sign : signs) {
        EXPECT_EQ(sign.Bounds.Width, buttonWidth) << sign.Name << " is cut off at the edge";
        for (const auto& widget : hud) {
            EXPECT_FALSE(sign.Bounds.Overlaps(widget.Bounds)) << sign.Name << " under " << widget.Name;
        }
        for (const auto& other : signs) {
            // A sign overlaps itself, so it is left out by its name.
            if (other.Name == sign.Name) continue;
            EXPECT_FALSE(sign.Bounds.Overlaps(other.Bounds)) << sign.Name << " on " << other.Name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, HudAndSigns,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(720, 960), glm::ivec2(432, 960),
                                         glm::ivec2(540, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

/// The box of the pixels that differ between two pictures of the screen, if any do.
std::optional<Rect> WhereApart(const render::Picture& a, const render::Picture& b) {
    // Beyond what smoothing and blending leave.
    constexpr int Levels = 8;
    // The box starts inside out: the first differing pixel sets all four sides, and a right side
    // still at -1 means that no pixel differed. Both pictures must have the same size, as the
    // second is read with the measures of the first.
    int left = a.Width, top = a.Height, right = -1, bottom = -1;
    for (int y = 0; y < a.Height; ++y)
        for (int x = 0; x < a.Width; ++x) {
            // Four bytes a pixel, row after row: in a picture 540 wide, the pixel at x 10, y 2
            // starts at 4 * (2 * 540 + 10) = 4360. Only the first three bytes are compared below.
            const size_t at = 4 * (size_t(y) * size_t(a.Width) + size_t(x));
            for (size_t channel = at; channel < at + 3; ++channel) {
                if (std::abs(int(a.Pixels[channel]) - int(b.Pixels[channel])) <= Levels) continue;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
                // One differing channel is enough to take the pixel in; this leaves the channel
                // loop only.
                break;
            }
        }
    if (right < 0) return std::nullopt;
    // Right and bottom are the last differing pixels themselves, hence the 1: from 10 to 12 is a
    // width of 3.
    return Rect{float(left), float(top), float(right - left + 1), float(bottom - top + 1)};
}

// What of the HUD is drawn beneath a tall panel shows whole beside it, or not at all: no header cuts the clock, the
// happiness bar or the gifts' label.
class HudBesideTallPanels : public Hud, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// Where the item is drawn, as the pixels that change when it fades out tell: seen on the screen, rather than
    /// summed from the views, it takes in all that the item draws beyond its own rectangle, a caption or a badge.
    std::optional<Rect> DrawnExtent(const widgets::Item& item) {
        // An item that is not on the screen gives the same answer as one that draws nothing.
        if (!item.IsShown() || item.Alpha() == 0) return std::nullopt;
        const render::Picture shown = Frame();
        const float alpha = item.Alpha();
        item.SetAlpha(0);
        const render::Picture faded = Frame();
        // The item gets back the alpha it had, which need not be 1. Whatever else moves between
        // the two frames would count as part of the item, so the clock must be stopped and the
        // panels at rest.
        item.SetAlpha(alpha);
        return WhereApart(shown, faded);
    }
};

TEST_P(HudBesideTallPanels, CutNoPartOfIt) {
    using enum HudStateItem;
    Options().Size = GetParam();
    StartLevel(PreparedSavegame().TutorialsDone().Rich().ToJson());
    StopClock();
    HudState state;
    Get<IHudModel>().HudState().Subscribe([&](const HudState& latest) { state = latest; }).AddTo(_subscriptions);
    const auto staffTab = [&] {
        // The panel opened before may have moved the camera away from the classroom.
        Get<IGameCameraController>().FocusOn(Get<SchoolAreasView>().GetAreaView(AreaId("classroom-1")).ButtonAnchor(),
                                             0.4F, CameraZoomLevel::Default);
        // Outlasts the camera's 0.4 seconds, so that the tap finds the classroom where it came to
        // rest.
        Wait(0.5);
        TapWhenReady("classroom-1");
        TapWhenReady("staffTab");
    };
    const std::vector<std::pair<std::string, std::function<void()>>> panels = {
        {"TeachersRoomPanelView",
         [&] {
             staffTab();
             TapWhenReady("teachersRoomButton");
         }},
        {"SchoolStatisticsPanelView", [&] { TapWhenReady("statisticsButton"); }},
        {"UpgradeableAreaPanelView",
         [&] {
             staffTab();
             TapWhenReady("replaceButton");
         }},
        {"ShopPanelView", [&] { TapWhenReady("shopButton"); }},
    };
    auto& hud = Get<HudView>();
    const std::vector<widgets::Item> parts = {hud.ScheduleSlot, hud.HappinessSlot,    hud.SettingsButton,
                                              hud.AdBubbleSlot, hud.DailyRewardsSlot, hud.BoostsSlot,
                                              hud.BubbleGroup,  hud.MissionsSlot};
    // The schedule, the right-hand column and the adverts each have a field in the state. The
    // other parts have none and are taken to lie beneath every panel.
    const auto beneath = [&](const widgets::Item& part) {
        if (part == hud.ScheduleSlot) return state.Schedule == Underlay;
        if (part == hud.HappinessSlot || part == hud.SettingsButton) return state.RightHud == Underlay;
        if (part == hud.AdBubbleSlot) return state.AdBubbles == Underlay;
        return true;
    };
    for (const auto& [panel, open] : panels) {
        Get<IPanelManagementService>().CloseAllPanels();
        Wait(0.5);
        // Before the panel comes, each part is drawn whole where it stays.
        std::vector<std::optional<Rect>> whole;
        // Measured anew for each panel and kept in the order of the parts, so that the same index
        // finds both later.
        for (const auto& part : parts)
            whole.push_back(DrawnExtent(part));
        open();
        Until([&] { return IsOpen(panel); });
        Wait(1);
        ASSERT_EQ(Report().Panels.back(), panel);
        const auto* view = dynamic_cast<const PanelView*>(Get<IPanelManagementService>().OpenPanelViews().Peek());
        ASSERT_NE(view, nullptr);
        const Rect body = widgets::Item(*view, "panelRoot").ScreenBounds();
        for (size_t i = 0; i < parts.size(); ++i) {
            const widgets::Item& part = parts[i];
            // A part above the panel cannot be cut by it, and a part that the panel has hidden
            // passes as not shown at all.
            if (!beneath(part) || !part.IsShown() || part.Alpha() == 0) continue;
            // What draws nothing cannot be cut; what draws only beside the panel cannot be measured whole.
            if (!whole[i]) {
                // With no extent from before there is nothing to compare, so the part must not
                // draw anything now either.
                EXPECT_FALSE(DrawnExtent(part)) << part.Name() << " shows only beside " << panel;
                continue;
            }
            const Rect& bounds = *whole[i];
            // Wholly beside the panel is fine, and so is wholly beneath it; only a partial overlap
            // fails.
            if (!bounds.Overlaps(body)) continue;
            // All four edges count: a part from 80 to 120 under a body that begins at 100 sticks
            // out by 20 and is cut.
            const bool covered = bounds.X >= body.X && bounds.Y >= body.Y &&
                                 bounds.X + bounds.Width <= body.X + body.Width &&
                                 bounds.Y + bounds.Height <= body.Y + body.Height;
            EXPECT_TRUE(covered) << part.Name() << " is cut by " << panel << " at " << bounds.Y << " against "
                                 << body.Y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, HudBesideTallPanels,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(360, 640), glm::ivec2(540, 1200),
                                         glm::ivec2(1280, 800)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(Hud, ATallSheetTucksItsCloseButtonBesideItsTitleAwayFromTheHud) {
    StartLevel(PreparedSavegame().TutorialsDone().InSecondSchool().ToJson());
    StopClock();
    Wait(1);
    // Measured before the sheet opens, while the button can still be found as a target.
    const auto gifts = FindTarget("dailyRewardsButton");
    ASSERT_TRUE(gifts);
    TapWhenReady("schoolsButton");
    Wait(1);
    const auto close = FindTarget("closeButton");
    ASSERT_TRUE(close);
    // Below the gifts' label, inside the sheet's header.
    EXPECT_GT(close->Bounds.Y, gifts->Bounds.Y + gifts->Bounds.Height + 10);
}

TEST_F(Hud, APanelThatIsClosingOrAlreadyOpenLeavesTheOthersAlone) {
    StartLevel();
    TapWhenReady("settingsButton");
    TapWhenReady("languagesButton");
    Wait(0.5);

    // Settings replaces the top-most panel, but not while it is in the stack itself.
    Get<IOpenPanelService>().OpenPanel<SettingsPanelView>();
    EXPECT_THAT(Report().Panels, ElementsAre("SettingsPanelView", "LanguageSettingsPanelView"));

    auto& language = Get<IPanelControllerService<LanguageSettingsPanelView>>();
    // Three requests to close the same panel arrive with no time between them. Only the language
    // panel may go; if a repeated request took the top-most panel instead, settings would vanish
    // too.
    language.Close();
    Get<IPanelManagementService>().ClosePanel(language.View());
    language.Close();
    Wait(0.5);
    EXPECT_THAT(Report().Panels, ElementsAre("SettingsPanelView"));
}

TEST_F(Hud, GainsWithinASecondFlashAsOneSum) {
    StartLevel();
    // More than a second passes first, so a gain from the start of the level cannot join the sum.
    Wait(1.2);
    // Both gains come at the same moment: 30 + 21 must flash as +51.
    Get<ICashPersistence>().AddCash(30);
    Get<ICashPersistence>().AddCash(21);
    Wait(1.5);
    EXPECT_TRUE(Sees("+51"));
    Wait(3);
    EXPECT_FALSE(Sees("+51"));
}

TEST_F(Hud, RewardsShowOneAfterAnotherAndIgnoreAHastyTap) {
    using enum RewardOverlayType;
    StartLevel();
    std::string completed;
    const auto types = {SimpleUnlockReward, GemsAd, SchoolPrestiged};
    for (const auto type : types) {
        // All three are requested at once, before any is shown, so they have to queue and come in
        // this order.
        Get<IRewardOverlayTrigger>().ShowOverlay({.RewardType = type,
                                                  .RewardOverlayContent = PrestigeAnimationDto{"school", "crown"},
                                                  .HeaderText = ToString(type),
                                                  .OnComplete = [&] { completed += '.'; }});
    }
    for (const auto type : types) {
        Wait(0.4);
        // Comes too soon after the overlay appears and must not close it; the text has to be there
        // still when the second tap follows.
        Tap({270, 480});
        Wait(2.5);
        EXPECT_TRUE(Sees(ToString(type)));
        Tap({270, 480});
    }
    // One dot for each overlay: a tap that closed two, or a callback that ran twice or not at all,
    // would change the count.
    EXPECT_EQ(completed, "...");
}

}  // namespace
}  // namespace homeroom
