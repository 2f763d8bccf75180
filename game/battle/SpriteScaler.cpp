/*
 * Sets the scale once at start, so later camera changes do not resize the sprite.
 */
#include "game/battle/SpriteScaler.h"

#include "engine/core/Transform.h"
#include "game/battle/ScreenSize.h"

void SpriteScaler::Start() {
    transform().setLocalScale({ScreenSize::GetScreenToWorldWidth(), ScreenSize::GetScreenToWorldHeight()});
}
