#include "ui/banner/text_banner_controller.h"

#include "platform/tween/targets.h"
#include "ui/banner/banner_views.h"
#include "ui/banner/text_banner_service.h"

namespace homeroom {
namespace {

constexpr float StartScale = 0.8F;
constexpr float EndScale = 0.4F;
constexpr float ScaleSeconds = 0.1F;
constexpr float StaySeconds = 3;

}  // namespace

void TextBannerController::Initialize() {
    _service.OnNextBannerText().Subscribe([this](const std::string& text) { Animate(text); }).AddTo(_disposer);
}

void TextBannerController::Animate(std::string_view text) {
    _animation.Reset();
    _view->SetVisible(true);
    _view->Panel.SetScale(StartScale);
    _view->SetText(text);
    tween::Sequence()
        .Append(tween::ScaleTo(_view->Panel, 1, ScaleSeconds))
        .AppendInterval(StaySeconds)
        .Append(tween::ScaleTo(_view->Panel, EndScale, ScaleSeconds))
        .AppendCallback([this] { _view->SetVisible(false); })
        .AddTo(_animation);
}

}  // namespace homeroom
