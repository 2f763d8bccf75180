// CarRide: the car-ride screen's picture: the band's car on a country road at dusk, its
// wheels turning and its body rocking while the hills, poles and centre line stream past.
// The motion runs on game time from the moment the screen shows.
#pragma once

#include "engine/ui/UiControl.h"

namespace scenes::world {

class CarRide : public engine::UiElement {
public:
    CarRide() { raycastTarget = true; }
    void OnEnable() override;
    void draw(engine::Painter& painter, const engine::Rect& screen) const override;

private:
    float elapsed() const;
    double _shownAt = 0;
};

}  // namespace scenes::world
