// Kit: what a screen of the game is built from. A new screen is a short declaration of what
// it shows; the look, the texts, the bindings, the layout and the panel rules come from here.
//
//   Look (scenes/kit/Look.h)      the palette (Look::kGold...) and text styles (Look::style(TextRole::Heading))
//   kit::localize / text / button / picture
//                                 labels and buttons whose texts come from the "Ui" string table
//   engine::bind (engine/ui/Bind.h)
//                                 a control bound to a component's method, binding text derived:
//                                 engine::bind<&NewGame::ChekStart>(button, menu) -> "NewGame.ChekStart"
//   kit::bindOpen / bindClose     a control that opens / closes a panel: "<Panel>.Open" / ".Close"
//   engine::Layout, Flow, LayoutGroup (engine/ui/Layout.h)
//                                 row, column and grid placement with gaps and anchors; groups that
//                                 lay their children out and size to them (kit::group)
//   kit::scrollList (engine/ui/ScrollList.h)
//                                 a list longer than its room: drag and wheel scroll, clipped
//   kit::modal (engine/ui/Panel.h)
//                                 a panel of the panel stack: its own layer over everything, a dim
//                                 that covers the whole screen, a card that sizes to its content, a
//                                 title and a visible close control; Esc / back close the top one
//   kit::backKey (engine/ui/BackKey.h)
//                                 what Esc / back do on a screen when no panel is open
//   kit::spotlight (engine/ui/Spotlight.h)
//                                 a tutorial step: dims all but one control, points at it with a
//                                 text, and only that control takes presses
//
// Every builder makes a named object under `parent` (names are what scripts and the automation
// see: name them after the scene field that refers to them) and returns its main component.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Layout.h"
#include "scenes/kit/Look.h"

namespace engine {
class BackKey;
class Button;
class GameObject;
class Image;
class Label;
class Panel;
class ScrollList;
class Spotlight;
class UiControl;
class UiElement;
}  // namespace engine

namespace scenes::kit {

// ---- texts

// The label's text becomes the "Ui" table's entry `key` (in `format`, "{0}" standing for it)
// and follows the chosen language.
void localize(engine::Label& label, const std::string& key, const std::string& format = {});
// A label named `name` showing entry `key` in `style`.
engine::Label& text(engine::GameObject& parent, const std::string& name, engine::Rect r, const std::string& key,
                    const engine::TextStyle& style, const std::string& format = {});
// A label with a fixed text (numbers, codes) that no table holds.
engine::Label& label(engine::GameObject& parent, const std::string& name, engine::Rect r, const std::string& text,
                     const engine::TextStyle& style);

// ---- controls

// A button with the caption entry `key` (empty: no caption), face `color`, caption `textSize`.
engine::Button& button(engine::GameObject& parent, const std::string& name, engine::Rect r, const std::string& key,
                       engine::Color color = Look::kAction, float textSize = 28);
// A picture from the image library that keeps its proportions and lets taps through.
engine::Image& picture(engine::GameObject& parent, const std::string& name, engine::Rect r, const std::string& image);
// A plain rounded plate (swallows the taps that reach it).
engine::Image& plate(engine::GameObject& parent, const std::string& name, engine::Rect r,
                     engine::Color color = Look::kPanel, float radius = Look::kRadius);

// ---- layout

// An empty element at `r` whose children are laid out along `axis` with `gap`; with `fit` it
// sizes itself to them (keeping the point `keep` of itself in place).
engine::LayoutGroup& group(engine::GameObject& parent, const std::string& name, engine::Rect r,
                           engine::LayoutGroup::Axis axis, float gap, bool fit = true,
                           engine::Anchor keep = engine::Anchor::TopLeft);
// A scrolling list at `r`; put the items under list.content().
engine::ScrollList& scrollList(engine::GameObject& parent, const std::string& name, engine::Rect r,
                               bool horizontal = false);

// ---- panels

struct ModalSpec {
    std::string titleKey;  // empty: no title
    float width = 560;     // the card's inner width (content is laid out in it)
    float padding = 28;    // inside the card
    float gap = 18;        // between the card's rows
    engine::Color dim = Look::kDim;
    int layer = 100;          // canvas sorting order: in front of the screen's canvases
    bool closable = true;     // Esc / back and the close control may close it
    std::string bindingName;  // "<Name>.Open/.Close"; empty: the panel's object name
};

struct Modal {
    engine::Panel* panel = nullptr;
    engine::GameObject* root = nullptr;  // the layer: show / hide this (panel->open()/close())
    engine::GameObject* body = nullptr;  // add rows here: they stack in a column, centred
    engine::Label* title = nullptr;
    engine::Button* close = nullptr;  // the visible close control (null when not closable)
};

// A modal panel named `name`, hidden until opened. Its card sits in the middle of the screen
// and grows with what is added to `body`; the close control sits on its top right corner.
Modal modal(engine::GameObject& parent, const std::string& name, const ModalSpec& options = {});
// A row inside a modal's body (or any group): children side by side, `gap` apart.
engine::LayoutGroup& row(engine::GameObject& parent, const std::string& name, float gap = 24);

// `control` opens / closes `panel`; binding "<Panel>.Open" / "<Panel>.Close".
void bindOpen(engine::Button& control, engine::Panel& panel);
void bindClose(engine::Button& control, engine::Panel& panel);

// What Esc / back do on the screen of `owner` while no panel is open.
engine::BackKey& backKey(engine::GameObject& owner, const std::string& binding, std::function<void()> action);

// ---- tutorial

// A spotlight on `target` with the text entry `textKey`, on its own layer in front of
// everything; hide or destroy the returned spotlight's object to end the step.
engine::Spotlight& spotlight(engine::GameObject& parent, engine::UiControl& target, const std::string& textKey);

}  // namespace scenes::kit
