/*
 * Two views, each tied to its QML file; the text banner also offers its panel and text to the
 * controller that animates them.
 */
#pragma once

#include "platform/widgets/view.h"

namespace homeroom {

class TextBannerView final : public widgets::View {
public:
    static constexpr std::string_view File = "banner/TextBanner.qml";
    using View::View;

    // Public because the controller scales it directly.
    widgets::Item Panel{*this, "bannerPanel"};

    void SetText(std::string_view text) { _text.SetText(text); }

private:
    widgets::Text _text{*this, "bannerText"};
};

class ActivityIndicatorView final : public widgets::View {
public:
    static constexpr std::string_view File = "banner/ActivityIndicator.qml";
    using View::View;
};

}  // namespace homeroom
