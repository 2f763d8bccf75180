/*
 * Fills in text styles with the kit's outline colour and makes labels whose text is set later.
 */
#include "scenes/town/TownUi.h"

#include "scenes/kit/Kit.h"

namespace scenes::town {

engine::TextStyle TownUi::style(float size, engine::Color color, engine::TextAlign align, bool bold) {
    engine::TextStyle s;
    s.size = size;
    s.color = color;
    s.align = align;
    s.bold = bold;
    s.shadow = true;
    // Large text gets the heavier outline: size 28 takes 2, size 27 takes 1.
    s.outline = size >= 28 ? 2.f : 1.f;
    s.outlineColor = Look::kOutline;
    return s;
}

engine::Label& TownUi::valueLabel(engine::GameObject& parent, const std::string& name, engine::Rect r,
                                  const engine::TextStyle& style) {
    return kit::label(parent, name, r, "", style);
}

}  // namespace scenes::town
