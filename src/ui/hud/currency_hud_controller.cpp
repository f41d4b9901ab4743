/*
 * Subscribes the two counters to their currencies and links each one's shop button to the matching
 * shop section. Cash is shown abbreviated and its gains are flashed, while gems are printed in the
 * current culture's number format with no flash. The subscriptions end with the disposer.
 */
#include "ui/hud/currency_hud_controller.h"

#include "core/formatting/number_formatter.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/currency/super_cash_persistence.h"
#include "game/shop/shop/shop_model.h"
#include "game/shop/shop/shop_unlock_model.h"
#include "platform/text/format.h"
#include "ui/hud/hud_view.h"

namespace homeroom {
namespace {

/// What is earned within this time flashes as one sum.
constexpr auto CashChangeDisplayInterval = TimeSpan::FromSeconds(1);

}  // namespace

void CurrencyHudController::Initialize() {
    BindCash(_hud.CashHudView);
    BindGems(_hud.SuperCashHudView);
}

void CurrencyHudController::BindCash(ResourcesHudView& view) {
    const auto cash = _cashPersistence.Cash();
    cash.Subscribe([&view](double amount) { view.SetCashText(NumberFormatter::MinifyFormat(amount)); })
        .AddTo(_disposer);
    // Comparing one sample per second with the last merges a burst of gains: cash at 100 that
    // passes 130 and reaches 150 before the next tick flashes 50 once. Spending in the same second
    // is netted off, and a fall shows nothing. Pairwise needs two samples, so the first tick
    // flashes nothing.
    rx::Interval(CashChangeDisplayInterval)
        .Select([cash] { return cash.Value(); })
        .Pairwise()
        .Subscribe([&view](const rx::Pair<double>& samples) {
            if (samples.Current > samples.Previous) view.DeltaChange(samples.Current - samples.Previous);
        })
        .AddTo(_disposer);
    BindShopButton(view, ShopSection::InstantCash);
}

void CurrencyHudController::BindGems(ResourcesHudView& view) {
    _superCashPersistence.SuperCash()
        .Subscribe([&view](double amount) { view.SetCashText(text::ToString(amount, {}, text::CurrentCulture())); })
        .AddTo(_disposer);
    BindShopButton(view, ShopSection::Gems);
}

void CurrencyHudController::BindShopButton(ResourcesHudView& view, ShopSection section) {
    view.GoToShopButton.OnClickAsObservable()
        .Subscribe([this, section] { _shopModel.OpenAt(section); })
        .AddTo(_disposer);
    // The button follows the shop's availability, so it can appear or go while the HUD is up.
    _shopUnlockModel.IsUnlockedAndAvailable()
        .Subscribe([&view](bool isAvailable) { view.GoToShopButton.SetVisible(isAvailable); })
        .AddTo(_disposer);
}

}  // namespace homeroom
