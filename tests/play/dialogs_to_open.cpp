/*
 * Supplies the dialogs for the layout tests, each as a panel name with a function that brings the
 * panel up through the driver. Some are opened by calling a model or service, others by taps or by
 * time away. The functions do not wait for the panel itself, so the caller has to.
 */
#include "play/dialogs_to_open.h"

#include "game/school_day/exams/exam_results_trigger.h"
#include "game/shop/shop/shop_model.h"
#include "playtest/driver.h"
#include "ui/confirmation/confirmation_service.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"

namespace homeroom {
namespace {

constexpr double Hour = 3600;

void TapWhenReady(playtest::Driver& driver, std::string_view name) {
    driver.Until(name);
    driver.Tap(name);
}

}  // namespace

std::span<const DialogToOpen> DialogsToOpen() {
    // Static, because the returned span only points to the entries and they have to outlive the
    // call.
    static const DialogToOpen dialogs[] = {
        {"IdleCashPanelView", [](playtest::Driver& driver) { driver.Away(3 * Hour); }},
        {"IapShopPurchaseFeedbackView",
         [](playtest::Driver& driver) {
             // The feedback comes only after a purchase, so the item's button and then the store's
             // own have to be tapped in turn.
             driver.Get<IShopModel>().OpenAtIapId(8);
             TapWhenReady(driver, "iap_8/buyButton");
             TapWhenReady(driver, "storeBuyButton");
         }},
        {"RewardOverlayPanelView",
         [](playtest::Driver& driver) {
             driver.Get<IRewardOverlayTrigger>().ShowOverlay({.HeaderText = "Well done"});
         }},
        {"ConfirmationView",
         [](playtest::Driver& driver) {
             driver.Get<IConfirmationService>().ShowConfirmationPanel(
                 {.DescriptionText = "Sure?", .ConfirmationText = "Yes"});
         }},
        {"ExamResultsPanelView",
         [](playtest::Driver& driver) {
             driver.Get<IExamResultsTrigger>().PublishResults({.ReputationsChange = 2, .CurrentReputation = 2});
         }},
        {"LanguageSettingsPanelView",
         [](playtest::Driver& driver) {
             TapWhenReady(driver, "settingsButton");
             TapWhenReady(driver, "languagesButton");
         }},
    };
    return dialogs;
}

}  // namespace homeroom
