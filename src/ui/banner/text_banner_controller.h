/*
 * Listens for banner texts from the service and plays each as an animation on the view.
 * `Initialize` must run first, as it makes the subscription.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/deps.h"

namespace homeroom {

class ITextBannerService;
class TextBannerView;

struct TextBannerControllerDeps {
    IDisposer& _disposer;
    ITextBannerService& _service;
    di::Lazy<TextBannerView> _view;
};

class TextBannerController final : public IInitializable, private TextBannerControllerDeps {
public:
    using Deps = TextBannerControllerDeps;
    explicit TextBannerController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void Animate(std::string_view text);

    // Holds the running banner. `Animate` resets it first, so the old banner's closing callback
    // cannot hide the new text.
    CustomLifecycle _animation{_disposer};
};

}  // namespace homeroom
