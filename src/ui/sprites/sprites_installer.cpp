/*
 * Registers the sprite service together with the configuration that it takes as a dependency.
 */
#include "ui/sprites/sprites_installer.h"

#include "extensions/binding_extensions.h"
#include "ui/sprites/hud_sprite_config.h"
#include "ui/sprites/sprite_service.h"

namespace homeroom {

void InstallSprites(di::Container& container) {
    BindConfig<HudSpriteConfig>(container, "config/hud_sprites.json");
    // Bound as the interface, so panels need not know the class.
    container.Bind<SpriteService>().As<ISpriteService>();
}

}  // namespace homeroom
