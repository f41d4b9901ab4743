/*
 * Follows the permanent bonus and turns each value into a visibility flag and a text for the HUD.
 */
#include "game/economy/boosts/permanent_boost_info_provider.h"

#include "game/economy/boosts/permanent_boost.h"
#include "platform/text/format.h"
#include "ui/style/inline_sprite.h"

namespace homeroom {

PermanentBoostInfoProvider::PermanentBoostInfoProvider(Deps deps) : Deps(deps) {
    const auto show = [this](double bonus) {
        _isVisible.SetValue(bonus > 0);
        // The bonus is a fraction, so 0.25 becomes 25 here.
        _percent.SetValue(text::Format(text::CurrentCulture(), "{0}+{1}%", InLineSprite::Cash, bonus * 100));
    };
    ObservePermanentBonus(_gameItemCollectionModel).Subscribe(show).AddTo(_disposer);
}

}  // namespace homeroom
