#include "game/battle/Barricada.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/progress/ProcessingProgress.h"

using Corvane::Core::Progress::ProcessingProgress;

int Barricada::PictureIndex(int upgradeLevel) {
    if (upgradeLevel >= 0 && upgradeLevel <= 2) return 0;
    if (upgradeLevel == 3 || upgradeLevel == 4) return 1;
    if (upgradeLevel == 5) return 2;
    if (upgradeLevel == 6) return 3;
    if (upgradeLevel == 7) return 4;
    return 5;
}

void Barricada::Start() {
    ProcessingProgress* progress = ProcessingProgress::Single.get();
    if (!progress || !progress->isLoaded()) {
        engine::Log::error("Barricada: no saved record; the barricade keeps its scene values");
    } else if (progress->Ferst_launch() == 1) {
        health = kFirstFightHealth;
        upgrade_barricade = kFirstFightUpgrade;
    } else {
        health = progress->BarricadHp();
        upgrade_barricade = progress->upgrade_barricade();
    }

    // The bar runs from 0 to the hit points the fight starts with, so it empties as the
    // barricade is broken down.
    if (auto* bar = sliderhealth.get()) {
        bar->minValue = 0;
        bar->maxValue = static_cast<float>(std::max(health, 1));
    }
    ShowHealth();

    if (auto* sprite = barricada.get())
        sprite->image = lvlbar[static_cast<std::size_t>(PictureIndex(upgrade_barricade))];

    // Enemies start striking when they touch this shape. A scene that forgot it gets one the
    // size of the barricade's picture, so that the fight still works.
    if (!gameObject().getComponent<engine::BoxCollider2D>()) {
        engine::Log::error("Barricada: " + gameObject().name() + " has no trigger shape; giving it one");
        auto& box = gameObject().addComponent<engine::BoxCollider2D>();
        auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
        box.size = sprite ? sprite->size : engine::Vec2{1, 1};
    }
}

void Barricada::Update() {
    ShowHealth();
    if (health <= 0 && !gameObject().isDestroyPending()) world().destroy(gameObject());
}

void Barricada::ShowHealth() {
    // The last blow may take the hit points below zero; the player is shown an empty bar.
    const int shown = std::max(health, 0);
    if (auto* label = ui.get()) label->setText(std::to_string(shown));
    if (auto* bar = sliderhealth.get()) bar->setValue(static_cast<float>(shown));
}
