/*
 * Turns a text role, or a bare size for button captions, into a filled-in TextStyle. The
 * one-argument style() holds the table of roles, and the longer overload starts from its result
 * and replaces colour and alignment. Styles are returned by value, so a caller can alter its copy
 * without touching other texts.
 */
#include "scenes/kit/Look.h"

namespace scenes {

using engine::TextStyle;

TextStyle Look::style(TextRole role) {
    TextStyle s;
    s.shadow = true;
    // Set before the switch so that a case names only what differs: Body and Number keep this
    // colour. A role without a case would get just the shadow and this colour over the TextStyle
    // defaults.
    s.color = kText;
    switch (role) {
        case TextRole::Display:
            s.size = 132;
            s.bold = true;
            s.color = kTitle;
            s.outline = 3;
            s.outlineColor = engine::Color::rgb(0x10, 0x0C, 0x0C, 0xE0);
            break;
        case TextRole::Title:
            s.size = 60;
            s.bold = true;
            s.color = kTitle;
            s.outline = 2;
            s.outlineColor = kOutline;
            break;
        case TextRole::Heading:
            s.size = 34;
            s.bold = true;
            s.color = kTitle;
            s.outline = 2;
            s.outlineColor = kOutline;
            break;
        case TextRole::Body:
            s.size = 24;
            s.wrap = true;
            s.outline = 1;
            s.outlineColor = kOutline;
            break;
        case TextRole::Note:
            s.size = 22;
            s.wrap = true;
            s.color = kMuted;
            s.outline = 1;
            s.outlineColor = kOutline;
            break;
        case TextRole::Caption:
            s.size = 18;
            s.bold = true;
            s.color = kMuted;
            s.outline = 1;
            s.outlineColor = kOutline;
            break;
        case TextRole::Number:
            s.size = 34;
            s.bold = true;
            s.outline = 2;
            s.outlineColor = kOutline;
            break;
        // Sets no outline, so the TextStyle default applies.
        case TextRole::Small:
            s.size = 16;
            s.color = kFaint;
            break;
    }
    return s;
}

// The given colour always replaces the role's own, while size, weight and outline stay: Number
// with kGold and Left gives bold 34 in gold, aligned left. Leaving out align here means Center,
// whereas the one-argument form keeps the TextStyle default.
TextStyle Look::style(TextRole role, engine::Color color, engine::TextAlign align) {
    TextStyle s = style(role);
    s.color = color;
    s.align = align;
    return s;
}

TextStyle Look::caption(float size) {
    TextStyle s;
    s.size = size;
    s.bold = true;
    s.shadow = true;
    s.color = kText;
    s.outline = 1.5f;
    // Same tint as kOutline but with alpha 0xA0 instead of 0xD0, for a softer edge.
    s.outlineColor = engine::Color::rgb(0x08, 0x0A, 0x0E, 0xA0);
    return s;
}

}  // namespace scenes
