/*
 * Composes the lesson's pictures from the game's backgrounds, enemies and traps, with simple
 * shapes sketched on top. registerImages registers the source art and then a generator for each
 * lesson picture; a generator fetches its sources by name when it runs. The two fight pictures
 * share the same background and walkers, so a change to those helpers alters both.
 */
#include "scenes/tutorial/LessonArt.h"

#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "scenes/MenuBackdrop.h"
#include "scenes/art/BackgroundArt.h"
#include "scenes/art/BattleArt.h"
#include "scenes/art/EnemyArt.h"
#include "scenes/art/TrapArt.h"

namespace scenes::tutorial {

using engine::Color;
using engine::PixelCanvas;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kW = LessonArt::kWidth, kH = LessonArt::kHeight;

Color rgb(int r, int g, int b, int a = 255) {
    return Color::rgb(r, g, b, a);
}

// Stretches the image over the full canvas; if it is missing, the black the canvas was created
// with remains.
void under(PixelCanvas& c, const char* image) {
    if (const engine::Bitmap* b = engine::ImageLibrary::get(image)) c.drawImage(*b, {0, 0, kW, kH});
}

void walkers(PixelCanvas& c) {
    const struct {
        int kind;
        Vec2 at;
    } kWalkers[] = {{0, {470, 92}}, {1, {540, 160}}, {0, {420, 228}}, {5, {560, 290}}, {1, {600, 100}}};
    for (const auto& w : kWalkers)
        if (const engine::Bitmap* b = engine::ImageLibrary::get(art::EnemyArt::imageName(w.kind))) {
            // Height is fixed at 58 and width follows the picture's proportions: a 100x200 picture
            // becomes 29x58, centred on its point. Later walkers are painted over earlier ones.
            const float h = 58, wd = h * static_cast<float>(b->width()) / static_cast<float>(b->height());
            c.drawImage(*b, {w.at.x - wd / 2, w.at.y - h / 2, wd, h});
        }
}

engine::Bitmap drawLanes() {
    PixelCanvas c(LessonArt::kWidth, LessonArt::kHeight, Color::black());
    under(c, art::BackgroundArt::kFirstFight);
    walkers(c);
    return c.take();
}

engine::Bitmap drawFight() {
    PixelCanvas c(LessonArt::kWidth, LessonArt::kHeight, Color::black());
    under(c, art::BackgroundArt::kFirstFight);
    walkers(c);
    // The controls, sketched where the fight has them.
    const Color plate = rgb(0x12, 0x16, 0x1E, 0xC8), line = rgb(0xF4, 0xEE, 0xE2, 0xD0);
    c.fillRoundedRect({200, 10, 240, 18}, 9, plate);  // barricade bar
    // Inset 4 within the plate, which leaves room for 232; at 170 the bar looks about 73 percent
    // full.
    c.fillRoundedRect({204, 14, 170, 10}, 5, rgb(0x5C, 0xC0, 0x4A));
    c.fillCircle({70, 296}, 46, rgb(0x12, 0x16, 0x1E, 0x90));  // joystick
    c.strokeCircle({70, 296}, 46, 3, line);
    c.fillCircle({82, 288}, 18, line);
    c.strokeRect({330, 40, 300, 230}, 2, rgb(0xF6, 0xC9, 0x4C, 0x90));  // the aim half
    // The cross is centred at (480, 155), the middle of the aim rectangle, so move them together.
    c.line({480, 140}, {480, 170}, 2, rgb(0xF6, 0xC9, 0x4C));
    c.line({465, 155}, {495, 155}, 2, rgb(0xF6, 0xC9, 0x4C));
    c.fillRoundedRect({520, 296, 52, 52}, 10, rgb(0xE8, 0x6A, 0x2C));  // weapon switch
    c.fillRoundedRect({580, 296, 52, 52}, 10, rgb(0x4A, 0x56, 0x6A));  // reload
    // The ring shares the reload button's centre: 580 + 26 and 296 + 26.
    c.strokeCircle({606, 322}, 14, 3, line);
    c.fillRoundedRect({150, 96, 26, 34}, 6, rgb(0x3A, 0x5A, 0x8A));  // a squad member
    c.fillCircle({163, 90}, 9, rgb(0xE8, 0xD0, 0xB0));
    if (const engine::Bitmap* b = engine::ImageLibrary::get(TrapArt::kBearOpen)) c.drawImage(*b, {300, 220, 40, 40});
    return c.take();
}

// The marks use fixed canvas coordinates, so they match one particular house and must be moved if
// the backdrop's layout changes.
engine::Bitmap drawTown() {
    PixelCanvas c(LessonArt::kWidth, LessonArt::kHeight, Color::black());
    under(c, MenuBackdrop::kImageName);
    // A searched house: its outline lit, a cross on its door.
    c.strokeRect({112, 150, 40, 60}, 3, rgb(0xF6, 0xC9, 0x4C));
    c.line({122, 190}, {142, 208}, 3, rgb(0xD8, 0x3A, 0x32));
    c.line({142, 190}, {122, 208}, 3, rgb(0xD8, 0x3A, 0x32));
    return c.take();
}

engine::Bitmap drawPointer() {
    PixelCanvas c(64, 64, Color::clear());
    // A hand pointing up-left: finger, fist, cuff.
    const Color ink = rgb(0x14, 0x12, 0x14), skin = rgb(0xF6, 0xD8, 0xB4), cuff = rgb(0xF6, 0xC9, 0x4C);
    // Each part is drawn twice, wide in ink and then narrower in colour, which leaves an outline:
    // 13 against 8 gives 2.5 on either side. The fist comes after the finger to cover its lower
    // end.
    c.line({12, 10}, {30, 30}, 13, ink);
    c.line({12, 10}, {30, 30}, 8, skin);
    c.fillEllipse({38, 38}, {17, 14}, ink, 45);
    c.fillEllipse({38, 38}, {14, 11}, skin, 45);
    c.line({46, 50}, {56, 60}, 16, ink);
    c.line({46, 50}, {56, 60}, 11, cuff);
    return c.take();
}

// Keeps a name that is already registered, so registering again replaces nothing.
void addOnce(const char* name, engine::ImageLibrary::Generator g) {
    if (!engine::ImageLibrary::has(name)) engine::ImageLibrary::addGenerator(name, std::move(g));
}

}  // namespace

void LessonArt::registerImages() {
    // The generators below skip source pictures they cannot find, so without these registrations
    // the lesson pictures could lack backgrounds, walkers or the trap.
    art::BattleArt::registerAll();
    TrapArt::registerArt();
    MenuBackdrop::registerImage();
    addOnce("lesson_lanes", drawLanes);
    addOnce("lesson_fight", drawFight);
    addOnce("lesson_town", drawTown);
    addOnce("lesson_pointer", drawPointer);
}

}  // namespace scenes::tutorial
