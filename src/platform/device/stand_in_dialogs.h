#pragma once

#include <functional>
#include <string_view>

namespace homeroom::device {

/// What the store and the advert service put in front of the game. One of each is up at a time.
class IStandInDialogs {
public:
    virtual ~IStandInDialogs() = default;

    virtual void AskToBuy(std::string_view price, std::function<void(bool accepted)> done) = 0;
    virtual void ShowAdvert(std::function<void(bool watchedToTheEnd)> done) = 0;
};

}  // namespace homeroom::device
