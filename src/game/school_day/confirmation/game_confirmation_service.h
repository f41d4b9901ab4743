#pragma once

#include "platform/di/deps.h"
#include "ui/confirmation/confirmation_service.h"

namespace homeroom {

class IIntroductionTutorialCollection;
class IShopModel;
class ITextBannerService;

/// The confirmation dialog, and what happens before gems are spent.
class IGameConfirmationService : public IConfirmationService {
public:
    /// With enough gems it asks whether to buy. Without, it offers the shop; or, while that is still closed to a new
    /// player, only says so.
    virtual void ShowPremiumPurchaseConfirmationPanel(
        double cost, bool haveEnoughCash, std::string confirmationText, std::function<void()> confirmationAction,
        ConfirmationHeaderType headerType = ConfirmationHeaderType::SuperCashSpend) = 0;
};

struct GameConfirmationServiceDeps {
    IConfirmationService& _confirmationService;
    ITextBannerService& _textBannerService;
    IIntroductionTutorialCollection& _introductionTutorials;
    di::Lazy<IShopModel> _shopModel;
};

class GameConfirmationService final : public IGameConfirmationService, private GameConfirmationServiceDeps {
public:
    using Deps = GameConfirmationServiceDeps;
    explicit GameConfirmationService(Deps deps) : Deps(deps) {}

    rx::Observable<ConfirmationDto> OnNextConfirmationPanel() const override;
    void ShowConfirmationPanel(const ConfirmationDto& request) override;
    void ShowPremiumPurchaseConfirmationPanel(double cost, bool haveEnoughCash, std::string confirmationText,
                                              std::function<void()> confirmationAction,
                                              ConfirmationHeaderType headerType) override;

private:
    void OfferGems();
};

}  // namespace homeroom
