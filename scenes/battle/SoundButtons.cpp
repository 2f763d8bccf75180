/*
 * Draws two speaker icons, places them on a pair of HUD buttons and connects the buttons to one
 * SoundControl. A press goes through the bindings to the control. The colours take another path: a
 * small component reads the global volume after each frame's updates and lights the matching
 * button. The lit button therefore follows the volume itself, also when something other than these
 * buttons changes it.
 */
#include "scenes/battle/SoundButtons.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/Path.h"
#include "engine/render/PixelCanvas.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiFactory.h"
#include "game/services/SoundControl.h"
#include "scenes/audio/FightSounds.h"
#include "scenes/kit/Look.h"

namespace scenes {

using engine::Color;
using engine::Vec2;

namespace {

constexpr Color kIcon = Color::white();
constexpr Color kLit = Look::kEmber;
constexpr Color kDim = Look::kSteel;

// A speaker drawn on a 64 x 64 canvas: sounding (two waves) or struck out.
engine::Bitmap speakerIcon(bool sounding) {
    engine::PixelCanvas c(64, 64);
    c.fillPolygon({{8, 24}, {18, 24}, {32, 11}, {32, 53}, {18, 40}, {8, 40}}, kIcon);
    if (sounding) {
        for (float r : {11.f, 20.f}) {
            const Vec2 centre{32, 32};
            // The path needs its first point worked out by hand, at the angle where the arc
            // begins. For r = 20 that is about (46.1, 17.9), and the arc then runs through (52,
            // 32) to the mirrored point at 45 degrees.
            const float a0 = -45 * engine::kDegToRad;
            engine::Path arc;
            arc.moveTo({centre.x + r * std::cos(a0), centre.y + r * std::sin(a0)}).arcTo(centre, r, -45, 45);
            c.stroke(arc, 4.5f, kIcon);
        }
    } else {
        c.line({40, 23}, {56, 41}, 4.5f, kIcon);
        c.line({56, 23}, {40, 41}, 4.5f, kIcon);
    }
    return c.take();
}

void registerIcons() {
    // A name that is already registered keeps its image, so adding a second switch changes nothing
    // here.
    if (!engine::ImageLibrary::has(SoundButtons::kOnIcon))
        engine::ImageLibrary::addGenerator(SoundButtons::kOnIcon, [] { return speakerIcon(true); });
    if (!engine::ImageLibrary::has(SoundButtons::kOffIcon))
        engine::ImageLibrary::addGenerator(SoundButtons::kOffIcon, [] { return speakerIcon(false); });
}

// Lights the control that matches the global volume: off while muted, on otherwise.
class SoundButtonsLook : public engine::Component {
public:
    // Either reference may be empty; LateUpdate tests each one before it writes a colour.
    engine::Ref<engine::Button> off;
    engine::Ref<engine::Button> on;

    void LateUpdate() override {
        // Only a volume of exactly 0 counts as muted; at 0.1 the "on" button is lit.
        const bool muted = world().audio().volume() == 0;
        if (off) off->color = muted ? kLit : kDim;
        if (on) on->color = muted ? kDim : kLit;
    }
};

engine::Button& iconButton(engine::GameObject& parent, const char* name, engine::Rect r, const char* icon) {
    engine::Button& b = engine::UiFactory::button(parent, name, r, "", kDim);
    // The picture is placed in fractions of the button: on a 64-pixel one it is a 46.08-pixel
    // square at (8.96, 6.4), centred across and slightly above the middle.
    engine::Image& picture = engine::UiFactory::panel(
        b.gameObject(), "Icon", {r.w * 0.14f, r.h * 0.1f, r.w * 0.72f, r.h * 0.72f}, Color::white(), 0);
    picture.image = icon;
    // The picture lies over the button, so it must let presses through to it.
    picture.raycastTarget = false;
    return b;
}

}  // namespace

SoundButtons addSoundButtons(engine::GameObject& hudCanvas, Vec2 topRight, float size) {
    registerIcons();
    FightSounds::registerAll();
    engine::World& world = hudCanvas.world();
    engine::GameObject& holder = world.createObject("SoundControl", &hudCanvas);

    SoundButtons parts;
    parts.control = &holder.addComponent<SoundControl>();
    const float gap = size * 0.2f;
    // Laid out leftwards from the right edge. With the defaults the gap is 12.8, "off" spans x
    // 1123.2 to 1187.2 and "on" spans 1200 to 1264.
    const engine::Rect offRect{topRight.x - 2 * size - gap, topRight.y, size, size};
    const engine::Rect onRect{topRight.x - size, topRight.y, size, size};
    parts.soundOff = &iconButton(holder, "SoundOff", offRect, SoundButtons::kOffIcon);
    parts.soundOn = &iconButton(holder, "SoundOn", onRect, SoundButtons::kOnIcon);

    engine::bind<&SoundControl::TurnOffSound>(*parts.soundOff, *parts.control);
    engine::bind<&SoundControl::TurnOnSound>(*parts.soundOn, *parts.control);
    // The click tells the player the sound is back (a cue of the control, not a game call).
    parts.soundOn->bind("", [control = engine::Ref<SoundControl>(parts.control)] {
        if (SoundControl* c = control.get()) c->world().audio().play("click");
    });

    auto& look = holder.addComponent<SoundButtonsLook>();
    look.off = parts.soundOff;
    look.on = parts.soundOn;
    // Run once by hand so the colours are right before the first frame. It has to follow the two
    // assignments above, or there would be nothing to colour.
    look.LateUpdate();
    return parts;
}

}  // namespace scenes
