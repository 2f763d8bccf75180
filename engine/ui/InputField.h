// InputField: a one-line text box. A tap focuses it; typed text (UiSystem::typeText) goes to
// the end of the focused field, "backspace" removes the last character, "return" (or
// "escape", or a tap anywhere else) ends the edit and notifies onEndEdit with the text.
// Every change of the text notifies onValueChanged. With ContentType::Integer only digits
// and a leading '-' can be typed; text set from code is kept as given.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Painter.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiTheme.h"

namespace engine {

class InputField : public UiControl {
public:
    enum class ContentType { Standard, Integer };

    InputField() { textStyle = {22, UiTheme::kFieldText, TextAlign::Left}; }

    std::string placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters (not bytes) that can be typed; 0: no limit
    TextStyle textStyle;
    Color color = UiTheme::kFieldFace;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    const std::string& text() const { return text_; }
    // Notifies onValueChanged when the text changes.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text) { text_ = std::move(text); }

    bool isFocused() const;
    void focus();
    // Ends the edit: drops the focus and notifies onEndEdit (nothing when not focused).
    void endEdit();

    // Adds an end-of-edit handler and its name (see Button::bind).
    InputField& bind(const std::string& name, std::function<void(const std::string&)> handler);

    // Keyboard input while focused (called by the UI system).
    void type(const std::string& utf8);
    void backspace();

    void press() override { focus(); }
    void draw(Painter& painter, const Rect& screen) const override;
    void OnDisable() override;

private:
    bool accepts(char32_t c, const std::string& before) const;
    std::string text_;
};

}  // namespace engine
