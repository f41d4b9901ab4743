/*
 * Wraps the QML user info file and passes the given string on to its userInfoText item.
 */
#pragma once

#include "platform/widgets/view.h"

namespace homeroom {

class UserInfoView final : public widgets::View {
public:
    static constexpr std::string_view File = "startup/UserInfo.qml";
    using View::View;

    void SetText(std::string_view text) { _text.SetText(text); }

private:
    widgets::Text _text{*this, "userInfoText"};
};

}  // namespace homeroom
