#include "ui/banner/text_banner_controller.h"

#include <algorithm>

#include "platform/tween/targets.h"
#include "ui/banner/banner_views.h"
#include "ui/banner/text_banner_service.h"

namespace homeroom {
namespace {

constexpr float StartScale = 0.8F;
constexpr float EndScale = 0.4F;
constexpr float ScaleSeconds = 0.1F;
constexpr float StaySeconds = 3;
/// How many characters a player reads in a second: a banner longer than the stay lets them read (one that names files
/// or a folder) stays until it can have been read.
constexpr float CharactersASecond = 20;

float StayFor(std::string_view text) {
    return std::max(StaySeconds, static_cast<float>(text.size()) / CharactersASecond);
}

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
        .AppendInterval(StayFor(text))
        .Append(tween::ScaleTo(_view->Panel, EndScale, ScaleSeconds))
        .AppendCallback([this] { _view->SetVisible(false); })
        .AddTo(_animation);
}

}  // namespace homeroom
