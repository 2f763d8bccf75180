/*
 * Keeps no copy of the speed: every read asks the world, and the caption is rewritten each frame,
 * so it follows changes made elsewhere.
 */
#include "game/battle/FightSpeed.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Label.h"

void FightSpeed::Start() {
    LateUpdate();
}

void FightSpeed::LateUpdate() {
    if (engine::Label* l = label.get()) l->setText(std::to_string(speed()) + "\u00D7");
}

void FightSpeed::Toggle() {
    SetSpeed(speed() == 1 ? kFast : 1);
}

void FightSpeed::SetSpeed(int s) {
    world().setSpeed(s);
    LateUpdate();
}

int FightSpeed::speed() const {
    return world().speed();
}
