/*
 * Draws the text with a copy of its style, faded inside a disabled control, and skips invisible
 * text.
 */
#include "engine/ui/Label.h"

namespace engine {

void Label::draw(Painter& painter, const Rect& screen) const {
    if (text_.empty()) return;
    TextStyle s = style;
    if (insideDisabledControl()) {
        s.color.a *= 0.55f;
        s.outlineColor.a *= 0.55f;
    }
    if (s.color.a <= 0) return;
    painter.drawText(text_, screen, s);
}

}  // namespace engine
