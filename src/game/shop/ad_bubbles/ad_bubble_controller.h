/*
 * Connects a bubble's model and view without either knowing the other. The video state and the
 * model's availability flow to the view, and clicks flow back to the model as `PlayAd`. The links
 * are made in `Initialize` and last until the disposer ends them.
 */
#pragma once

#include "app/ads/ad_service.h"
#include "platform/di/deps.h"

namespace homeroom {

template <class TModel, class TView>
struct AdBubbleControllerDeps {
    IDisposer& _disposer;
    IAdService& _adService;
    TModel& _model;
    TView& _view;
};

/// Ties one `IAdBubbleModel` to its `AdBubbleView`.
template <class TModel, class TView>
class AdBubbleController final : public IInitializable {
public:
    using Deps = AdBubbleControllerDeps<TModel, TView>;
    explicit AdBubbleController(Deps deps) : _deps(deps) {}

    void Initialize() override {
        _deps._adService.VideoState()
            .Subscribe([this](RewardedVideoState state) { _deps._view.SetRewardedVideoState(state); })
            .AddTo(_deps._disposer);
        _deps._model.AdAvailableAndUnlocked()
            .Subscribe([this](bool available) { _deps._view.Show(available); })
            .AddTo(_deps._disposer);
        _deps._view.BubbleButton.OnClickInteractable()
            .Subscribe([this] { _deps._model.PlayAd(); })
            .AddTo(_deps._disposer);
    }

private:
    // A member and not a base: in a template, names from a base that depends on the parameters are
    // not found without `this->`.
    Deps _deps;
};

}  // namespace homeroom
