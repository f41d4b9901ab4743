#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

struct BuildingTransitionAnimationConfig;
struct PrestigeAnimationDto;

class RewardOverlayPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "reward_overlay/RewardOverlay.qml";
    explicit RewardOverlayPanelView(widgets::Instance instance);

    ReactiveButton TapToClose{*this, "tapToClose"};
    /// Takes the place of the picture: a new teacher's card, for example.
    widgets::Item CustomContent{*this, "customContent"};
    widgets::Item ConsecutiveAdContainer{*this, "consecutiveAdContainer"};

    /// Back to a plain overlay without a picture.
    void Reset();
    void SetTitle(std::string_view text) { Set("title", text); }
    /// A line above the picture.
    void SetTopDescription(std::string_view text) { Set("topDescription", text); }
    void SetDescription(std::string_view text) { Set("description", text); }
    void SetTapToText(std::string_view text) { Set("tapToText", text); }
    void SetShopLike(bool shopLike) { Set("shopLike", shopLike); }
    void ShowItem(std::string_view sprite, float scale);
    /// Larger than an item.
    void ShowBuilding(std::string_view sprite);

    void PlayUnlockAnimation();
    void PlayBuildingTransition(const PrestigeAnimationDto& sprites, const BuildingTransitionAnimationConfig& config);

private:
    widgets::Item _rewardImageGroup{*this, "rewardImageGroup"};
    widgets::Image _itemImage{*this, "itemImage"};
    widgets::Image _lockImage{*this, "lockImage"};
    rx::SerialDisposable _animation;
};

}  // namespace homeroom
