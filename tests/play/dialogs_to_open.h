#pragma once

#include <functional>
#include <span>
#include <string>

namespace homeroom {

namespace playtest {
class Driver;
}

/// A panel that stands in the middle of the screen, and a way to open it in a level with every tutorial done.
struct DialogToOpen {
    std::string Panel;
    std::function<void(playtest::Driver&)> Open;
};

/// Every kind of such panel: a text, a picture, a card of the shop, a list.
std::span<const DialogToOpen> DialogsToOpen();

}  // namespace homeroom
