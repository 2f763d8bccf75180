#include "scenes/town/TownUi.h"

namespace scenes::town {

engine::TextStyle TownUi::style(float size, engine::Color color, engine::TextAlign align, bool bold) {
    engine::TextStyle s;
    s.size = size;
    s.color = color;
    s.align = align;
    s.bold = bold;
    s.shadow = true;
    s.outline = size >= 28 ? 2.f : 1.f;
    s.outlineColor = Look::kOutline;
    return s;
}

}  // namespace scenes::town
