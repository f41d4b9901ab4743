#include <algorithm>
#include <functional>

#include "game/economy/currency/cash_persistence.h"
#include "game/economy/feedback/cash_gain_view.h"
#include "game/school_day/exams/exam_results_trigger.h"
#include "game/shop/shop/shop_model.h"
#include "platform/widgets/inspection.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "ui/confirmation/confirmation_service.h"
#include "ui/debug/fps/fps_profiler_view.h"
#include "ui/localization/script_localization.h"
#include "ui/panels/panel_controller_service.h"
#include "ui/panels/panel_management_service.h"
#include "ui/panels/panel_requests.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"
#include "ui/settings/language_settings_panel_view.h"

namespace homeroom {

class SettingsPanelView;

namespace {

using testing::ElementsAre;
using testing::IsSubsetOf;
using Target = widgets::TapTarget;

class Hud : public PlayTest {
protected:
    std::vector<std::string> TargetNames() {
        std::vector<std::string> names;
        for (const auto& target : Targets())
            names.push_back(target.Name);
        return names;
    }
};

/// A dim lets through a third of what lies beneath it, so that white comes out at a lightness of about 100: anything
/// drawn above the dim at its full strength is lighter.
constexpr double LightestBeneathTheDim = 128;

/// The pixels within the bounds, on a screen that many points wide, that are lighter than anything beneath a dim.
int LitPixels(const render::Picture& frame, const Rect& bounds, int screenWidth) {
    const float scale = static_cast<float>(frame.Width) / static_cast<float>(screenWidth);
    const int left = std::max(0, static_cast<int>(bounds.X * scale));
    const int top = std::max(0, static_cast<int>(bounds.Y * scale));
    const int right = std::min(frame.Width, static_cast<int>((bounds.X + bounds.Width) * scale));
    const int bottom = std::min(frame.Height, static_cast<int>((bounds.Y + bounds.Height) * scale));
    int lit = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const auto* pixel = &frame.Pixels[4 * (static_cast<size_t>(y) * frame.Width + x)];
            lit += 0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2] > LightestBeneathTheDim ? 1 : 0;
        }
    }
    return lit;
}

TEST_F(Hud, TheSettingsCoverItAndAnOverlayLeavesItAsItIs) {
    StartLevel();
    TapWhenReady("settingsButton");
    Wait(0.5);
    EXPECT_FALSE(CanTap("settingsButton"));

    Get<IRewardOverlayTrigger>().ShowOverlay({});
    Wait(1);
    EXPECT_THAT(Report().Panels, ElementsAre("SettingsPanelView", "RewardOverlayPanelView"));
    EXPECT_FALSE(CanTap("settingsButton"));

    // A sheet leaves the top row above it, and an overlay over the sheet keeps what it hides hidden.
    Get<IPanelManagementService>().CloseAllPanels();
    TapWhenReady("statisticsButton");
    Wait(0.5);
    EXPECT_TRUE(CanTap("hud/cash/goToShopButton"));
    EXPECT_FALSE(CanTap("settingsButton"));
    Get<IRewardOverlayTrigger>().ShowOverlay({});
    Wait(1);
    EXPECT_FALSE(CanTap("hud/cash/goToShopButton"));
    EXPECT_FALSE(CanTap("settingsButton"));
}

// Nothing that the bare screen offers, HUD or world, can be tapped while a dialog is open.
TEST_F(Hud, EveryDialogPutsTheRestBeneathItsDim) {
    StartLevel();
    StopClock();
    Wait(1);
    const auto bare = TargetNames();
    ASSERT_THAT((std::vector<std::string>{"settingsButton", "scheduleButton", "happinessButton", "classroom-1"}),
                IsSubsetOf(bare));
    // The top row and the bottom bar, which no dialog covers, and which are drawn lighter than any dim lets through.
    const std::vector<std::string> uncovered = {
        "settingsButton",          "scheduleButton",   "happinessButton", "hud/cash/goToShopButton",
        "hud/gems/goToShopButton", "statisticsButton", "shopButton"};
    std::vector<Target> hud;
    std::ranges::copy_if(Targets(), std::back_inserter(hud),
                         [&](const Target& target) { return std::ranges::count(uncovered, target.Name) > 0; });
    ASSERT_EQ(hud.size(), 7U);
    // Debug builds write the frame rate over the cash.
    if (auto* frameRate = TryGet<FpsProfilerView>()) frameRate->SetVisible(false);
    RunFrames();
    const render::Picture bareFrame = Frame();
    for (const auto& target : hud)
        ASSERT_GT(LitPixels(bareFrame, target.Bounds, Options().Size.x), 0) << target.Name;

    const std::vector<std::pair<std::string, std::function<void()>>> dialogs = {
        {"LanguageSettingsPanelView",
         [&] {
             TapWhenReady("settingsButton");
             TapWhenReady("languagesButton");
         }},
        {"IdleCashPanelView", [&] { Away(3 * Hour); }},
        {"IapShopPurchaseFeedbackView",
         [&] {
             Get<IShopModel>().OpenAtIapId(8);
             TapWhenReady("iap_8/buyButton");
             TapWhenReady("storeBuyButton");
         }},
        {"RewardOverlayPanelView",
         [&] { Get<IRewardOverlayTrigger>().ShowOverlay({.HeaderText = ScriptLocalization::BuildComplete()}); }},
        {"ConfirmationView",
         [&] {
             Get<IConfirmationService>().ShowConfirmationPanel({.DescriptionText = "Sure?", .ConfirmationText = "Yes"});
         }},
        {"ExamResultsPanelView",
         [&] { Get<IExamResultsTrigger>().PublishResults({.ReputationsChange = 2, .CurrentReputation = 2}); }},
    };
    for (const auto& [panel, open] : dialogs) {
        open();
        Until([&] { return IsOpen(panel); });
        Wait(1);
        for (const auto& name : TargetNames()) {
            EXPECT_THAT(bare, testing::Not(testing::Contains(name))) << "Above " << panel;
        }
        const render::Picture frame = Frame();
        for (const auto& target : hud)
            EXPECT_EQ(LitPixels(frame, target.Bounds, Options().Size.x), 0) << target.Name << " drawn above " << panel;
        Get<IPanelManagementService>().CloseAllPanels();
        Wait(1);
    }
    EXPECT_THAT((std::vector<std::string>{"settingsButton", "scheduleButton", "happinessButton"}),
                IsSubsetOf(TargetNames()));
}

TEST_F(Hud, InGermanShortAmountsKeepTheirPointAndTheSchoolsShowWholeReputation) {
    auto savegame = PreparedSavegame().TutorialsDone().WithReputation(12.9);
    savegame.School().CashSavegame.Cash = 2620;
    StartLevel(savegame.ToJson());
    TapWhenReady("settingsButton");
    TapWhenReady("languagesButton");
    TapWhenReady("languageButton");
    UntilReloaded();
    StopClock();
    Wait(1);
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
    const auto texts = Texts();
    EXPECT_THAT(texts, testing::Contains("12")) << testing::PrintToString(texts);
    EXPECT_EQ(std::ranges::count(texts, std::string("12,9")), 1) << testing::PrintToString(texts);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

// The second school starts with building sites beneath the right-hand column and at the edge of the screen.
class HudAndSigns : public Hud, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(HudAndSigns, EverySignInSightStandsWhollyInViewBesideTheHud) {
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
    ASSERT_GE(signs.size(), 3U);
    ASSERT_GE(hud.size(), 3U);
    const float buttonWidth =
        std::ranges::max(signs, {}, [](const Target& sign) { return sign.Bounds.Width; }).Bounds.Width;
    for (const auto& sign : signs) {
        EXPECT_EQ(sign.Bounds.Width, buttonWidth) << sign.Name << " is cut off at the edge";
        for (const auto& widget : hud) {
            EXPECT_FALSE(Overlap(sign.Bounds, widget.Bounds)) << sign.Name << " under " << widget.Name;
        }
        for (const auto& other : signs) {
            if (other.Name == sign.Name) continue;
            EXPECT_FALSE(Overlap(sign.Bounds, other.Bounds)) << sign.Name << " on " << other.Name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, HudAndSigns,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(720, 960), glm::ivec2(432, 960),
                                         glm::ivec2(540, 720)));

TEST_F(Hud, ATallSheetTucksItsCloseButtonBesideItsTitleAwayFromTheHud) {
    StartLevel(PreparedSavegame().TutorialsDone().InSecondSchool().ToJson());
    StopClock();
    Wait(1);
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
    language.Close();
    Get<IPanelManagementService>().ClosePanel(language.View());
    language.Close();
    Wait(0.5);
    EXPECT_THAT(Report().Panels, ElementsAre("SettingsPanelView"));
}

TEST_F(Hud, GainsWithinASecondFlashAsOneSum) {
    StartLevel();
    Wait(1.2);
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
        Get<IRewardOverlayTrigger>().ShowOverlay({.RewardType = type,
                                                  .RewardOverlayContent = PrestigeAnimationDto{"school", "crown"},
                                                  .HeaderText = ToString(type),
                                                  .OnComplete = [&] { completed += '.'; }});
    }
    for (const auto type : types) {
        Wait(0.4);
        Tap({270, 480});
        Wait(2.5);
        EXPECT_TRUE(Sees(ToString(type)));
        Tap({270, 480});
    }
    EXPECT_EQ(completed, "...");
}

}  // namespace
}  // namespace homeroom
