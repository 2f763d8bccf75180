// Label: a line (or, with wrap, a block) of UTF-8 text drawn in the element's rect with
// DejaVu Sans. Labels are not raycast targets: a label on a button passes its pointers to
// the button.
#pragma once

#include <string>

#include "engine/render/Painter.h"
#include "engine/ui/UiControl.h"

namespace engine {

class Label : public UiElement {
public:
    Label() = default;
    explicit Label(std::string text) : text_(std::move(text)) {}

    TextStyle style;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    void draw(Painter& painter, const Rect& screen) const override;

private:
    std::string text_;
};

}  // namespace engine
