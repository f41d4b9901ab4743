#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class CashGainView;
class CurrencyParticleSystemView;
class HudView;
class ICashIncomeModel;
class ICurrencyParticleService;
enum class CurrencyType;
struct HourlyIncome;
struct LevelLayout;

struct CashFeedbackControllerDeps {
    IDisposer& _disposer;
    ICurrencyParticleService& _currencyParticleService;
    CurrencyParticleSystemView& _particlesView;
    HudView& _hudView;
    ICashIncomeModel& _cashIncomeModel;
    CashGainView& _cashGainView;
    const LevelLayout& _level;
};

/// Plays the showers of coins and gems that features ask for, and shows each hour's income over the school.
class CashFeedbackController final : public IInitializable, private CashFeedbackControllerDeps {
public:
    using Deps = CashFeedbackControllerDeps;
    explicit CashFeedbackController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void PlayParticles(CurrencyType currencyType);
    void ShowIncome(const HourlyIncome& income);
};

}  // namespace homeroom
