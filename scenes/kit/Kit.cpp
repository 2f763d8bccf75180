/*
 * Builds the interface pieces that screens share, mostly by wrapping UiFactory and attaching the
 * components that drive the result. text() and button() pass their labels to localize(), so the
 * words come from a string table through an added LocalizedLabel. modal() stacks a layer, a dim
 * and a card, wires the close control through bindClose(), lays the frame out once and hides it.
 * Apart from localize(), the two bind functions and modal(), the functions return a reference to
 * the main component, so a caller can go on adjusting its fields.
 */
#include "scenes/kit/Kit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Spotlight.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/LocalizedLabel.h"
#include "scenes/kit/ModalFrame.h"

namespace scenes::kit {

using engine::GameObject;
using engine::Rect;

void localize(engine::Label& label, const std::string& key, const std::string& format) {
    // Each call adds another LocalizedLabel instead of looking for an existing one, so localize a
    // label once. Labels from text(), and captions that button() made from a key, have already
    // been through here.
    auto& loc = label.gameObject().addComponent<Project::UI::Core::Localization::LocalizedLabel>();
    loc.table = "Ui";
    loc.key = key;
    loc.format = format;
}

engine::Label& text(GameObject& parent, const std::string& name, Rect r, const std::string& key,
                    const engine::TextStyle& style, const std::string& format) {
    // Starts with no words because the component added by localize() supplies them.
    engine::Label& l = engine::UiFactory::label(parent, name, r, "", style);
    localize(l, key, format);
    return l;
}

engine::Label& label(GameObject& parent, const std::string& name, Rect r, const std::string& text,
                     const engine::TextStyle& style) {
    return engine::UiFactory::label(parent, name, r, text, style);
}

engine::Button& button(GameObject& parent, const std::string& name, Rect r, const std::string& key, engine::Color color,
                       float textSize) {
    // The single space is a placeholder that asks the factory for a caption; it is cleared again
    // below before localize() takes over. An empty key passes an empty caption, and the block
    // below runs only if the button reports a label.
    engine::Button& b = engine::UiFactory::button(parent, name, r, key.empty() ? "" : " ", color, textSize);
    if (engine::Label* caption = b.label()) {
        // Only the outline and its colour are copied from Look::caption(). The other caption
        // settings stay as the factory made them, so changing the weight or shadow in
        // Look::caption() does not reach these buttons.
        const engine::TextStyle s = Look::caption(textSize);
        caption->style.outline = s.outline;
        caption->style.outlineColor = s.outlineColor;
        caption->setText("");
        localize(*caption, key);
    }
    return b;
}

engine::Image& picture(GameObject& parent, const std::string& name, Rect r, const std::string& image) {
    engine::Image& i = engine::UiFactory::panel(parent, name, r, engine::Color::white(), 0);
    i.image = image;
    i.preserveAspect = true;
    i.raycastTarget = false;
    return i;
}

engine::Image& plate(GameObject& parent, const std::string& name, Rect r, engine::Color color, float radius) {
    return engine::UiFactory::panel(parent, name, r, color, radius);
}

engine::LayoutGroup& group(GameObject& parent, const std::string& name, Rect r, engine::LayoutGroup::Axis axis,
                           float gap, bool fit, engine::Anchor keep) {
    // Built from a bare UiElement rather than a factory panel, so the group has no image of its
    // own.
    GameObject& o = parent.world().createObject(name, &parent);
    o.addComponent<engine::UiElement>().rect = r;
    auto& layout = o.addComponent<engine::LayoutGroup>();
    layout.axis = axis;
    layout.gap = gap;
    layout.fitContent = fit;
    layout.keep = keep;
    return layout;
}

engine::ScrollList& scrollList(GameObject& parent, const std::string& name, Rect r, bool horizontal) {
    return engine::ScrollList::create(parent, name, r, horizontal);
}

Modal modal(GameObject& parent, const std::string& name, const ModalSpec& options) {
    engine::World& world = parent.world();
    Modal m;
    // Its own layer, so the dim covers every canvas of the screen, HUD included.
    engine::Canvas& layer = engine::UiFactory::canvas(world, name, options.layer, &parent);
    GameObject& root = layer.gameObject();
    m.root = &root;
    engine::Image& dim = engine::UiFactory::panel(root, "Dim", engine::Canvas::kScreen, options.dim, 0);
    dim.raycastTarget = true;  // swallows every tap meant for what is behind

    // The width in the options is the inner one: the default 560 with a padding of 28 on both
    // sides gives a card 616 wide. The height of 200 below is only a starting value, since
    // fitContent sizes the card to its rows.
    const float outer = options.width + 2 * options.padding;
    engine::Image& card =
        engine::UiFactory::panel(root, "Card", Rect::centered({640, 360}, outer, 200), Look::kCard, 22);
    auto& layout = card.gameObject().addComponent<engine::LayoutGroup>();
    layout.axis = engine::LayoutGroup::Axis::Column;
    layout.gap = options.gap;
    layout.padding = options.padding;
    layout.fitContent = true;
    // Holding the centre in place makes the card grow equally up and down around (640, 360) as
    // rows are added.
    layout.keep = engine::Anchor::Center;
    // Keeps the card from shrinking around narrow rows; the zero leaves the height to the content.
    layout.minSize = {options.width, 0};
    m.body = &card.gameObject();
    // Added before the caller can reach the body, so the title is the first row of the column.
    // Without a key m.title stays null.
    if (!options.titleKey.empty())
        m.title = &text(card.gameObject(), "Title", {0, 0, options.width, 48}, options.titleKey,
                        Look::style(TextRole::Heading));

    engine::Panel& panel = root.addComponent<engine::Panel>();
    // Must be set before bindClose() below, which reads the name at once to compose its binding. A
    // modal named "Shop" with no bindingName gets "Shop.Close".
    panel.bindingName = options.bindingName.empty() ? name : options.bindingName;
    panel.closable = options.closable;
    m.panel = &panel;

    auto& frame = root.addComponent<ModalFrame>();
    frame.card = &card;
    if (options.closable) {
        // A child of the root and not of the card, otherwise the card's LayoutGroup would place it
        // as one more row. Its position of 0, 0 is temporary: ModalFrame moves it to the card's
        // corner.
        engine::Button& close = engine::UiFactory::button(root, "Close", {0, 0, 56, 56}, "", Look::kSteel);
        // Half of the 56 side, which makes the button a circle.
        close.cornerRadius = 28;
        engine::Label& x =
            engine::UiFactory::label(close.gameObject(), "Text", {0, 0, 56, 50}, "\u2715", Look::caption(28));
        (void)x;
        bindClose(close, panel);
        frame.close = &close;
        m.close = &close;
    }
    // Run once by hand so that the card and the close control have their places straight away.
    // Only the title can be in the card at this point; rows added to the body later are taken up
    // by later LateUpdate() calls.
    frame.LateUpdate();
    root.setActive(false);
    return m;
}

engine::LayoutGroup& row(GameObject& parent, const std::string& name, float gap) {
    // The empty rectangle is enough because fit is on and the row takes its size from its
    // children.
    engine::LayoutGroup& l = group(parent, name, {0, 0, 0, 0}, engine::LayoutGroup::Axis::Row, gap, true);
    l.cross = engine::Anchor::Center;
    return l;
}

void bindOpen(engine::Button& control, engine::Panel& panel) {
    // The handler keeps a Ref instead of the reference it was given, so a press after the panel is
    // gone finds null and does nothing.
    const engine::Ref<engine::Panel> ref(&panel);
    // The name is composed now, so a later change of panel.bindingName does not rename this
    // binding.
    control.bind(panel.bindingName + ".Open", [ref] {
        if (engine::Panel* p = ref.get()) p->open();
    });
}

void bindClose(engine::Button& control, engine::Panel& panel) {
    // Held as a Ref for the same reason as in bindOpen(): the control may outlast the panel.
    const engine::Ref<engine::Panel> ref(&panel);
    control.bind(panel.bindingName + ".Close", [ref] {
        if (engine::Panel* p = ref.get()) p->close();
    });
}

engine::BackKey& backKey(GameObject& owner, const std::string& binding, std::function<void()> action) {
    engine::BackKey& k = owner.addComponent<engine::BackKey>();
    k.binding = binding;
    k.onBack = std::move(action);
    return k;
}

engine::Spotlight& spotlight(GameObject& parent, engine::UiControl& target, const std::string& textKey) {
    // Layer 1000 lies in front of a modal on its default layer 100; a ModalSpec with a higher
    // layer than this would cover the spotlight.
    engine::Canvas& layer = engine::UiFactory::canvas(parent.world(), "Spotlight", 1000, &parent);
    engine::Spotlight& s = layer.gameObject().addComponent<engine::Spotlight>();
    s.target = &target;
    s.ring = Look::kGold;
    engine::TextStyle style = Look::style(TextRole::Body);
    // textBox() is read after the target is set and before the first LateUpdate(), which is then
    // called by hand so the step does not wait for the next frame to be laid out.
    text(layer.gameObject(), "Text", s.textBox(), textKey, style);
    s.LateUpdate();
    return s;
}

}  // namespace scenes::kit
