// Barricada: the barricade in front of the lanes. It takes its hit points and upgrade level
// from the saved record (fixed values in the first fight), shows the hit points in a label and
// a bar, shows the picture of its upgrade level, and removes its object once the hit points
// reach zero. Enemies subtract from `health`; the director saves what is left.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class Slider;
class SpriteRenderer;
}  // namespace engine

class Barricada : public engine::Component {
public:
    int health = 0;
    engine::Ref<engine::Label> ui;
    engine::Ref<engine::Slider> sliderhealth;
    int upgrade_barricade = 0;
    // Image names of the barricade pictures by upgrade level (scene data).
    std::array<std::string, 6> lvlbar{};
    engine::Ref<engine::SpriteRenderer> barricada;

    // The first fight's fixed barricade.
    static constexpr int kFirstFightHealth = 175;
    static constexpr int kFirstFightUpgrade = 6;

    void Start() override;
    void Update() override;

    // Index into lvlbar of the picture for an upgrade level: 0-2 -> 0, 3-4 -> 1, 5 -> 2,
    // 6 -> 3, 7 -> 4, anything else (8 and above, negative) -> 5.
    static int PictureIndex(int upgradeLevel);

private:
    void ShowHealth();
};
