#pragma once

#include "platform/widgets/view.h"

namespace homeroom {

/// The picture behind the consent panel.
class TitleScreenView final : public widgets::View {
public:
    static constexpr std::string_view File = "startup/TitleScreen.qml";
    using View::View;
};

/// The same picture in front of everything, while scenes come and go.
class LoadingScreenView final : public widgets::View {
public:
    static constexpr std::string_view File = "startup/LoadingScreen.qml";
    using View::View;
};

/// The dark sheet of a fade.
class ScreenTransitionView final : public widgets::View {
public:
    static constexpr std::string_view File = "startup/ScreenTransition.qml";
    using View::View;
};

}  // namespace homeroom
