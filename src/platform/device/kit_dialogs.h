#pragma once

#include "platform/device/stand_in_dialogs.h"
#include "platform/rx/disposable.h"

namespace homeroom::widgets {
class Stage;
}

namespace homeroom::device {

/// The stand-ins' dialogs, made from the kit and shown over everything else.
class KitDialogs final : public IStandInDialogs {
public:
    explicit KitDialogs(widgets::Stage& stage) : _stage(stage) {}

    void AskToBuy(std::string_view price, std::function<void(bool accepted)> done) override;
    void ShowAdvert(std::function<void(bool watchedToTheEnd)> done) override;

    /// Takes down what is up, without an answer.
    void Dispose();

private:
    widgets::Stage& _stage;
    rx::CompositeDisposable _purchase;
    rx::CompositeDisposable _advert;
};

}  // namespace homeroom::device
