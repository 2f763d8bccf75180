/*
 * Keeps an index into the options, while the UI system holds which dropdown is open. A press
 * records whether the list was open and which row it hit; the release is judged against that
 * record and opens, selects, closes or does nothing. Drawing and hit testing share the same row
 * rectangles, so a tap lands on the row that is seen.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr float kMargin = 4;  // list distance from the face and from the screen edges
constexpr float kPad = 6;     // list padding around the rows
}  // namespace

int Dropdown::clampIndex(int index) const {
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

int Dropdown::value() const {
    // Clamped on reading as well, because options is public and may shrink later: a stored 5 with
    // 3 options left reads as 2.
    return clampIndex(value_);
}

void Dropdown::setValue(int index) {
    // The clamped old value is compared, so merely pulling a stale index back into range does not
    // notify.
    const int before = value();
    value_ = clampIndex(index);
    if (value_ == before) return;
    // Runs a copy, so the handler may replace onValueChanged while it is running.
    if (std::function<void(int)> fn = onValueChanged) fn(value_);
}

void Dropdown::setValueWithoutNotify(int index) {
    value_ = clampIndex(index);
}

std::string Dropdown::selectedText() const {
    if (options.empty()) return {};
    return options[static_cast<size_t>(value())];
}

bool Dropdown::isOpen() const {
    return world().ui().openDropdown() == this;
}

void Dropdown::open() {
    if (options.empty()) return;
    UiSystem& ui = world().ui();
    if (Dropdown* other = ui.openDropdown(); other && other != this) other->close();
    ui.setOpenDropdown(this);
}

void Dropdown::close() {
    // Forgetting the recorded press as well keeps a release that arrives after closing from being
    // taken for a row choice.
    world().ui().forgetDropdown(this);
    held_ = false;
    downItem_ = -1;
    downOpen_ = false;
}

void Dropdown::OnDisable() {
    close();
}

float Dropdown::rowHeight() const {
    // 720 less both margins and paddings leaves 700: 10 rows keep the default 48, while 20 rows
    // shrink to 35 each.
    const float room = Canvas::kScreen.h - 2 * kMargin - 2 * kPad;
    // Counting at least one row avoids dividing by zero when there are no options.
    const float n = static_cast<float>(std::max<size_t>(options.size(), 1));
    return std::min(itemHeight, room / n);
}

Rect Dropdown::listRect() const {
    const Rect face = screenRect();
    const float h = rowHeight() * static_cast<float>(options.size()) + 2 * kPad;
    const float screenH = Canvas::kScreen.h;
    float y = face.y + face.h + kMargin;  // below the face when it fits, else above
    if (y + h > screenH - kMargin) y = face.y - kMargin - h;
    // Neither side has room, so the list rests on the bottom margin and may cover the face. With
    // 14 rows of 48 the height is 684 and y becomes 32.
    if (y < kMargin) y = std::max(kMargin, screenH - kMargin - h);
    // The inner max keeps the upper bound from falling below kMargin when the face is too wide for
    // the screen.
    const float x = clampf(face.x, kMargin, std::max(kMargin, Canvas::kScreen.w - kMargin - face.w));
    return {x, y, face.w, h};
}

Rect Dropdown::itemRect(int index) const {
    const Rect list = listRect();
    const float rh = rowHeight();
    return {list.x + kPad, list.y + kPad + rh * static_cast<float>(index), list.w - 2 * kPad, rh};
}

int Dropdown::itemAt(Vec2 p) const {
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (itemRect(i).contains(p)) return i;
    return -1;
}

Dropdown& Dropdown::bind(const std::string& name, std::function<void(int)> handler) {
    appendBinding(name);
    onValueChanged = chain<int>(std::move(onValueChanged), std::move(handler));
    return *this;
}

void Dropdown::press() {
    if (isOpen())
        close();
    else
        open();
}

void Dropdown::pointerDown(const PointerEvent& e) {
    held_ = true;
    // Remembered because the release must tell a tap that opens the list from one made inside the
    // open list.
    downOpen_ = isOpen();
    downItem_ = downOpen_ ? itemAt(e.position) : -1;
}

void Dropdown::pointerDrag(const PointerEvent&) {}

void Dropdown::pointerUp(const PointerEvent& e, bool inside) {
    const bool wasOpen = downOpen_;
    // Copied out and reset first, since the calls below may run handlers that change or destroy
    // this control.
    const int down = downItem_;
    held_ = false;
    downOpen_ = false;
    downItem_ = -1;
    // The press began on the closed face, or the list was closed in between, so this is an
    // ordinary release.
    if (!wasOpen || !isOpen()) {
        UiControl::pointerUp(e, inside);
        return;
    }
    const int item = itemAt(e.position);
    // Press and release must meet on the same row; sliding to another row, or in or out of the
    // rows, leaves the list open with the value unchanged.
    if (item >= 0 && item == down) {
        // Closed before notifying, so the handler finds the list shut and nothing here touches
        // this object after it returns.
        close();
        setValue(item);
    } else if (item < 0 && down < 0) {
        close();  // a tap outside the list
    }
}

std::string Dropdown::stateText() const {
    return UiControl::stateText() + " value=" + std::to_string(value());
}

void Dropdown::draw(Painter& painter, const Rect& screen) const {
    const bool live = reacts();
    Color face = live ? color : UiTheme::disabled(color);
    // The face sinks only for a press that began with the list closed, not for one on a row.
    UiTheme::drawRaised(painter, screen, cornerRadius, face, live && held_ && !downOpen_);
    const float edge = std::clamp(screen.h * 0.1f, 3.f, 6.f);
    // The 56 pixels are 16 of left padding plus 40 kept free for the arrow, which sits 26 from the
    // right edge.
    const Rect textBox{screen.x + 16, screen.y, std::max(0.f, screen.w - 56), screen.h - edge};
    TextStyle s = textStyle;
    if (!live) s.color.a *= 0.55f;
    const std::string shown = selectedText();
    painter.setClip(textBox);
    if (!shown.empty()) painter.drawText(shown, textBox, s);
    painter.clearClip();
    const float arrow = std::min(9.f, screen.h * 0.18f);
    UiTheme::drawArrowDown(painter, {screen.x + screen.w - 26, screen.y + (screen.h - edge) / 2}, arrow, s.color);
}

void Dropdown::drawList(Painter& painter) const {
    const Rect list = listRect();
    const float r = std::min(cornerRadius, list.h / 2);
    // Painted back to front: an offset shadow, a lighter shape, then the fill inset by 1 so the
    // lighter one shows as a thin border.
    painter.fillRoundedRect({list.x + 2, list.y + 5, list.w, list.h}, r, Color{0, 0, 0, 0.35f});
    painter.fillRoundedRect(list, r, UiTheme::lighten(listColor, 0.14f));
    painter.fillRoundedRect(UiTheme::inset(list, 1), std::max(0.f, r - 1), listColor);
    TextStyle s = textStyle;
    const int current = value();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const Rect row = itemRect(i);
        // The selected row wins over the pressed one. A plain row gets a separator along its top
        // unless it is the first or directly follows the selected row.
        if (i == current)
            painter.fillRoundedRect(row, std::min(8.f, row.h / 2), selectedColor);
        else if (held_ && downOpen_ && i == downItem_)
            painter.fillRoundedRect(row, std::min(8.f, row.h / 2), UiTheme::lighten(listColor, 0.15f));
        else if (i > 0 && i != current + 1)
            painter.fillRect({row.x + 8, row.y, row.w - 16, 1}, UiTheme::withAlpha(Color::white(), 0.08f));
        painter.drawText(options[static_cast<size_t>(i)], {row.x + 12, row.y, std::max(0.f, row.w - 24), row.h}, s);
    }
}

}  // namespace engine
