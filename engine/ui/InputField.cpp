/*
 * Edits and draws one line of UTF-8 text. Typed bytes are split into characters, filtered one at a
 * time against the text built so far, and stored through setText, which notifies the change. The
 * field keeps no focus flag: the UI system holds the pointer to the one focused field and
 * isFocused compares against it. Moving the focus ends the old field's edit with onEndEdit, while
 * disabling the field only drops the focus.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Splits UTF-8 text into its characters (each kept as its bytes); bytes that do not form a
// valid character are dropped.
std::vector<std::pair<char32_t, std::string>> characters(const std::string& s) {
    std::vector<std::pair<char32_t, std::string>> out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte (10xxxxxx) matches no case and gets 0.
        size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // A sequence cut short by the end of the string is refused here, before the loop below
        // could read past it.
        if (len == 0 || i + len > s.size()) {
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload and each further byte adds six bits: C3 A9 gives
        // 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only the lead byte is skipped, so a good character right after it survives: C3 41 still
        // yields "A".
        if (!ok) {
            ++i;
            continue;
        }
        out.emplace_back(cp, s.substr(i, len));
        i += len;
    }
    return out;
}

// Counts the bytes that are not continuation bytes, one for each character of valid UTF-8.
size_t characterCount(const std::string& s) {
    return static_cast<size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void InputField::setText(std::string text) {
    // Besides saving a notification, this ends the recursion when a handler sets the same text
    // again.
    if (text == text_) return;
    text_ = std::move(text);
    // The handler runs from a copy, so it may replace onValueChanged while it is running.
    if (auto fn = onValueChanged) fn(text_);
}

bool InputField::isFocused() const {
    return world().ui().focusedField() == this;
}

void InputField::focus() {
    UiSystem& ui = world().ui();
    InputField* old = ui.focusedField();
    if (old == this) return;
    // The old field's onEndEdit runs in here, before this field takes the focus.
    if (old) old->endEdit();
    ui.setFocus(this);
}

void InputField::endEdit() {
    if (!isFocused()) return;
    // The focus goes first, so a handler that calls endEdit again returns at the check above
    // instead of looping.
    world().ui().setFocus(nullptr);
    if (auto fn = onEndEdit) fn(text_);
}

InputField& InputField::bind(const std::string& name, std::function<void(const std::string&)> handler) {
    appendBinding(name);
    onEndEdit = chain<const std::string&>(std::move(onEndEdit), std::move(handler));
    return *this;
}

bool InputField::accepts(char32_t c, const std::string& before) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters; the field is one line
    // `before` is the text so far, so "-5" passes whole while "5-" keeps only the 5.
    if (contentType == ContentType::Integer) return (c >= '0' && c <= '9') || (c == '-' && before.empty());
    return true;
}

void InputField::type(const std::string& utf8) {
    std::string next = text_;
    for (const auto& [cp, bytes] : characters(utf8)) {
        // Refused characters do not use up the limit: an Integer field with limit 3 holding "12"
        // turns a typed "a34" into "123". The whole batch then reaches setText once, giving at
        // most one notification.
        if (characterLimit > 0 && characterCount(next) >= static_cast<size_t>(characterLimit)) break;
        if (accepts(cp, next)) next += bytes;
    }
    setText(std::move(next));
}

void InputField::backspace() {
    if (text_.empty()) return;
    // Continuation bytes go first, then the lead byte: 61 C3 A9 loses A9 in the loop and C3 after
    // it, leaving "a".
    std::string next = text_;
    while (!next.empty() && (static_cast<unsigned char>(next.back()) & 0xC0) == 0x80) next.pop_back();
    if (!next.empty()) next.pop_back();
    setText(std::move(next));
}

void InputField::OnDisable() {
    // Hidden with its panel: the edit is dropped quietly, nothing is half-typed into a
    // screen that is gone.
    world().ui().dropFocus(this);
}

void InputField::draw(Painter& painter, const Rect& screen) const {
    const bool live = reacts();
    const bool focused = live && isFocused();
    const float r = std::min(10.f, screen.h / 2);
    Color rim = focused ? UiTheme::kAccent : UiTheme::darken(color, 0.35f);
    Color face = color;
    if (!live) {
        rim = UiTheme::disabled(rim);
        face = UiTheme::disabled(face);
    }
    // The rim is a full rounded rect; the face painted over it, inset by 2 or 3 pixels, leaves
    // just the border visible.
    painter.fillRoundedRect(screen, r, rim);
    painter.fillRoundedRect(UiTheme::inset(screen, focused ? 3.f : 2.f), std::max(0.f, r - 2), face);

    const Rect area{screen.x + 12, screen.y + 2, std::max(0.f, screen.w - 24), std::max(0.f, screen.h - 4)};
    const bool empty = text_.empty();
    TextStyle s = textStyle;
    if (empty) s.color = UiTheme::kPlaceholder;
    if (!live) s.color.a *= 0.6f;
    const std::string& shown = empty ? placeholder : text_;
    const float width = shown.empty() ? 0 : painter.measureText(shown, s).x;
    // Text wider than the box shows its end, where the typing happens.
    if (width > area.w) s.align = TextAlign::Right;
    painter.setClip(area);
    if (!shown.empty()) painter.drawText(shown, area, s);
    // The caret is on for the first half of each second, timed by unscaledTime.
    const bool blinkOn = std::fmod(world().time().unscaledTime, 1.0) < 0.5;
    if (focused && blinkOn) {
        const float textW = empty ? 0 : std::min(width, area.w);
        float x = area.x + textW;
        // Centred text ends half its width past the middle: 80 wide in an area of 200, it ends at
        // 140.
        if (s.align == TextAlign::Center) x = area.x + (area.w + textW) / 2;
        if (s.align == TextAlign::Right) x = area.x + area.w;
        if (empty && s.align == TextAlign::Center) x = area.x + area.w / 2;
        const float pad = area.h * 0.2f;
        painter.drawLine({x + 1, area.y + pad}, {x + 1, area.y + area.h - pad}, textStyle.color, 2);
    }
    painter.clearClip();
}

}  // namespace engine
