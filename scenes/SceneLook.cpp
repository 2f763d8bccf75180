/*
 * Supplies the shared start of a menu-like screen: canvasWithBackdrop makes the root, and line
 * hangs text under it.
 */
#include "scenes/SceneLook.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/MenuBackdrop.h"

namespace scenes {

engine::GameObject& SceneLook::canvasWithBackdrop(engine::World& world, const std::string& name) {
    // Registration comes before the image is named, so the generator is known when the picture is
    // looked up. Repeating it for every screen is harmless, because registerImage checks for the
    // entry first.
    MenuBackdrop::registerImage();
    engine::GameObject& root = world.createObject(name);
    root.addComponent<engine::Canvas>();
    engine::GameObject& back = world.createObject("Backdrop", &root);
    auto& image = back.addComponent<engine::Image>();
    image.image = MenuBackdrop::kImageName;
    image.rect = engine::Canvas::kScreen;
    // The picture is scenery: it must not swallow taps meant for the screen behind.
    image.raycastTarget = false;
    return root;
}

engine::Label& SceneLook::line(engine::World& world, engine::GameObject& parent, const std::string& name,
                               const std::string& text, float y, float height, const engine::TextStyle& style) {
    engine::GameObject& obj = world.createObject(name, &parent);
    auto& label = obj.addComponent<engine::Label>(text);
    // The box spans the full screen width from x 0, so the style's alignment alone decides where
    // the text sits.
    label.rect = {0, y, engine::Canvas::kScreen.w, height};
    label.style = style;
    return label;
}

}  // namespace scenes
