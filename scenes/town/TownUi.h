// TownUi: the town scene's few additions to the screen kit (scenes/kit/Kit.h): its colours
// (from the kit's Look) and a text style helper, so the town's screens read like the rest of
// the game.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "scenes/kit/Look.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace scenes::town {

struct TownUi {
    static constexpr engine::Color kBar = engine::Color::rgb(0x14, 0x18, 0x20, 0xE0);
    static constexpr engine::Color kGold = Look::kGold;
    static constexpr engine::Color kQuiet = Look::kMuted;
    static constexpr engine::Color kFight = Look::kDanger;
    static constexpr engine::Color kEntry = Look::kSteel;
    static constexpr engine::Color kSearch = Look::kBonus;
    static constexpr engine::Color kBuy = engine::Color::rgb(0x3A, 0x6A, 0xB0);

    // A text style of the kit's look at `size`, in `color`, aligned.
    static engine::TextStyle style(float size, engine::Color color = Look::kText,
                                   engine::TextAlign align = engine::TextAlign::Center, bool bold = false);

    // A label that the screen fills in later (a count, a price): empty until then.
    static engine::Label& valueLabel(engine::GameObject& parent, const std::string& name, engine::Rect r,
                                     const engine::TextStyle& style);
};

}  // namespace scenes::town
