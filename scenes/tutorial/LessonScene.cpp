/*
 * Builds the whole lesson scene in code: nine mock-up screens, the step buttons laid over them,
 * and the paged message panel. The entry function at the end registers the pictures, fills a
 * TutorialMenu with screens and steps and a Tutorial with the panel, and last makes the fight
 * step, which needs both. The builders hand on their results by storing pointers in the fields of
 * those two components, and presses come back through the bindings made here. Of the tour, only
 * the first screen with its repair card and the first step start switched on.
 */
#include "scenes/tutorial/LessonScene.h"

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Spotlight.h"
#include "engine/ui/UiFactory.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialMenu.h"
#include "scenes/SceneLook.h"
#include "scenes/art/TownArt.h"
#include "scenes/art/TrapArt.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/kit/Kit.h"
#include "scenes/tutorial/HideOnEnable.h"
#include "scenes/tutorial/LessonArt.h"
#include "scenes/world/WorldMapArt.h"

namespace scenes::tutorial {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::World;
using ObjectRef = engine::Ref<GameObject>;

namespace {

// The mock-ups sit in this frame, a small copy of the phone's screen.
constexpr Rect kFrame{100, 60, 1080, 590};
// The hub mock-up's ways (trap plan, weapon shop, barricade, loadout, tickets) and its fight
// control, in the frame; the steps that lead through the hub light these places.
constexpr float kHubWayY[5] = {80, 150, 220, 290, 380};
// In frame coordinates, like kHubWayY. The plate on the hub mock-up uses them as they are; the
// fight step is not a child of that screen and adds kFrame's origin, giving 100 + 820 = 920 and 60
// + 504 = 564. Both read this constant, so they move together.
constexpr Rect kHubFight{820, 504, 240, 72};

engine::TextStyle style(TextRole role, Color color = Look::kText, engine::TextAlign align = engine::TextAlign::Center) {
    return Look::style(role, color, align);
}

// A tile of a mock-up: a plate with a picture and a caption, not pressable itself.
void tile(GameObject& parent, const std::string& name, Rect r, const std::string& picture, const std::string& key) {
    // The picture ends 4 pixels above the caption: a 260 by 170 tile has its picture from y 12 to
    // 122 and its caption from 126 to 162. An empty picture name leaves the caption alone.
    engine::Image& plate = kit::plate(parent, name, r, Look::kQuiet, 14);
    plate.raycastTarget = false;
    if (!picture.empty()) kit::picture(plate.gameObject(), "Picture", {16, 12, r.w - 32, r.h - 60}, picture);
    kit::text(plate.gameObject(), "Caption", {0, r.h - 44, r.w, 36}, key, Look::caption(22));
}

// One mock-up screen: a plate over the frame with its title; shown only when `on`.
GameObject& screen(World& world, GameObject& root, int index, bool on) {
    // The object takes kFrame as its rect, so whatever is put under a screen is placed from the
    // frame's corner. The steps hang beside the screens and must add that corner themselves.
    GameObject& s = world.createObject("nextscene" + std::to_string(index), &root);
    auto& area = s.addComponent<engine::UiElement>();
    area.rect = kFrame;
    engine::Image& plate = kit::plate(s, "Plate", {0, 0, kFrame.w, kFrame.h}, Look::kPanel, 22);
    plate.raycastTarget = false;
    // The screens of the town hub stand on the town itself, darkened under the lesson.
    if (index == 0 || index == 2) {
        engine::Image& town =
            kit::plate(s, "Town", {8, 8, kFrame.w - 16, kFrame.h - 16}, Color{0.45f, 0.45f, 0.5f, 1}, 0);
        town.image = art::TownArt::backdrop(0);
        town.raycastTarget = false;
    }
    // The text key comes from the index, lesson_title_0 for the first screen, so reordering the
    // screens needs the texts reordered too.
    kit::text(s, "Title", {0, 14, kFrame.w, 50}, "lesson_title_" + std::to_string(index),
              style(TextRole::Heading, Look::kTitle));
    s.setActive(on);
    return s;
}

// A step's control: a button in its own object, lit by a spotlight with the step's text.
struct Hint {
    // The step's switch: turning this object on or off shows or hides the button under it. It is
    // what TutorialMenu keeps; the button pointer serves only for binding and extra styling during
    // the build.
    GameObject* object;
    engine::Button* button;
};

// Returns the step switched off and unbound; the caller binds the button and stores the object in
// a field. The caption key may be empty, as for the trap cells, which add their own sign.
Hint hint(World& world, GameObject& root, const std::string& name, Rect r, const std::string& captionKey,
          const std::string& textKey, Color color = Look::kAction) {
    GameObject& o = world.createObject(name, &root);
    engine::Button& b = kit::button(o, "Button", r, captionKey, color, 24);
    // A lighter dim than the kit's: the lesson's counters behind the step must stay readable.
    kit::spotlight(o, b, textKey).dim = Color::rgb(0x02, 0x04, 0x08, 0x78);
    o.setActive(false);
    return {&o, &b};
}

GameObject* cross(World& world, GameObject& root, const std::string& name, Rect r) {
    GameObject& o = world.createObject(name, &root);
    auto& area = o.addComponent<engine::UiElement>();
    area.rect = r;
    engine::TextStyle s = style(TextRole::Title, Look::kDanger);
    s.outline = 3;
    s.outlineColor = Look::kOutline;
    kit::label(o, "Mark", {0, 0, r.w, r.h}, "✕", s);
    o.setActive(false);
    return &o;
}

// Only x, y and w of the rect count: the caption takes 24 pixels and the number the 44 below it,
// so callers pass a height of 0. With y 370 the caption ends at 394 and the number at 438. The
// number starts empty, and the returned label is kept so that it can be written.
engine::Label& counter(GameObject& parent, const std::string& name, Rect r, const std::string& captionKey) {
    kit::text(parent, name + "Caption", {r.x, r.y, r.w, 24}, captionKey, style(TextRole::Caption, Look::kMuted));
    return kit::label(parent, name, {r.x, r.y + 24, r.w, 44}, "", style(TextRole::Number, Look::kGold));
}

// Presses belong to the steps that buildHints lays over these screens, so a plate that a step
// covers must keep the same rect as that step.
void buildScreens(World& world, GameObject& root, TutorialMenu& m) {
    // All nine must exist before at() is used, since it dereferences its entry without a check.
    for (int i = 0; i < 9; ++i) m.nextscene.push_back(&screen(world, root, i, i == 0));
    auto at = [&](int i) -> GameObject& { return *m.nextscene[static_cast<size_t>(i)].get(); };

    // 0: the barricade repair and the house search of the hub, with the three counters.
    engine::Image& repair = kit::plate(at(0), "panels0", {40, 130, 460, 330}, Look::kCard, 16);
    m.panels[0] = &repair.gameObject();
    engine::Image& houses = kit::plate(at(0), "panels1", {540, 130, 500, 330}, Look::kCard, 16);
    kit::picture(houses.gameObject(), "HouseA", {40, 30, 180, 156}, art::TownArt::house(0));
    kit::picture(houses.gameObject(), "HouseB", {280, 30, 180, 156}, art::TownArt::house(1));
    // The repair card comes first, so the search card waits switched off. The three counters are
    // children of the screen and not of either card, so they stay on show whichever card is
    // active.
    houses.gameObject().setActive(false);
    m.panels[1] = &houses.gameObject();
    m.health_txt = &counter(at(0), "health_txt", {70, 370, 160, 0}, "lesson_health");
    m.restore_txt = &counter(at(0), "restore_txt", {300, 370, 180, 0}, "lesson_restore");
    m.hours_txt = &counter(at(0), "hours_txt", {860, 10, 200, 0}, "lesson_hours");

    // 1: what the search brought home.
    const char* finds[] = {art::TownArt::kGas, art::TownArt::kPeople, TrapArt::kBearOpen, art::TownArt::kCoin};
    // Paired with finds by index, so both arrays need the same length and order. The amounts are
    // fixed texts, not taken from the player's stock.
    const char* amounts[] = {"+5", "+1", "+4", "+120"};
    for (int i = 0; i < 4; ++i) {
        const Rect r{90.f + static_cast<float>(i) * 230.f, 130, 200, 200};
        engine::Image& p = kit::plate(at(1), std::string("find") + std::to_string(i), r, Look::kQuiet, 14);
        p.raycastTarget = false;
        kit::picture(p.gameObject(), "Picture", {30, 20, 140, 110}, finds[i]);
        kit::label(p.gameObject(), "Amount", {0, 140, 200, 48}, amounts[i], style(TextRole::Number, Look::kGold));
    }

    // 2: the town hub as the town shows it: its ways on the left, the town, the fight below.
    const char* ways[] = {"town_planner", "town_weapon_shop", "town_barricade", "town_loadout", "town_exchange"};
    for (int i = 0; i < 5; ++i) {
        // Entries 1 and 4 lie exactly under the steps devyat and shest, which repeat this rect,
        // caption and colour. A change here has to be made there too, or the lit button no longer
        // matches its plate.
        engine::Image& way = kit::plate(at(2), std::string("way") + std::to_string(i), {20, kHubWayY[i], 200, 60},
                                        i == 4 ? Look::kGold : Look::kSteel, 14);
        way.raycastTarget = false;
        kit::text(way.gameObject(), "Caption", {0, 0, 200, 60}, ways[i], Look::caption(22));
    }
    for (int h = 0; h < 3; ++h)
        kit::picture(at(2), "house" + std::to_string(h), {300.f + static_cast<float>(h) * 250.f, 200, 180, 156},
                     art::TownArt::house(h + 2));
    engine::Image& bar = kit::plate(at(2), "Bar", {8, 500, kFrame.w - 16, 82}, Look::kHud, 0);
    bar.raycastTarget = false;
    engine::Image& fightPlate = kit::plate(at(2), "Fight", kHubFight, Look::kDanger, 14);
    fightPlate.raycastTarget = false;
    kit::text(fightPlate.gameObject(), "Caption", {0, 0, kHubFight.w, kHubFight.h}, "town_fight", Look::caption(30));

    // 3: the ticket exchange.
    for (int i = 0; i < 3; ++i)
        tile(at(3), std::string("offer") + std::to_string(i), {90.f + static_cast<float>(i) * 320.f, 250, 260, 170},
             i == 0 ? std::string("world_gas") : (i == 1 ? std::string(TrapArt::kStar) : std::string("world_people")),
             "lesson_trade");

    // 4: the weapon shop.
    for (int w = 1; w <= 4; ++w)
        tile(at(4), "weapon" + std::to_string(w), {60.f + static_cast<float>(w - 1) * 250.f, 100, 220, 220},
             art::WeaponArt::iconName(w), "lesson_shop");

    // 5: weapon upgrades: a weapon and its five levels.
    kit::picture(at(5), "Weapon", {80, 100, 420, 260}, art::WeaponArt::iconName(2));
    for (int l = 0; l < 5; ++l) {
        engine::Image& pip =
            kit::plate(at(5), "level" + std::to_string(l), {560.f + static_cast<float>(l) * 90.f, 200, 70, 70},
                       l < 2 ? Look::kGold : Look::kQuiet, 35);
        pip.raycastTarget = false;
    }

    // 6: the barricade upgrade.
    kit::picture(at(6), "Now", {120, 100, 260, 300}, "barricade_1");
    kit::label(at(6), "Arrow", {400, 200, 200, 80}, "→", style(TextRole::Title, Look::kGold));
    kit::picture(at(6), "Next", {620, 100, 260, 300}, "barricade_2");

    // 7: the level map, ten levels of which the first is open.
    for (int l = 0; l < 10; ++l) {
        // Five cards to a row: l = 7 is column 2, row 1, so x = 90 + 2 * 190 = 470 and y = 110 +
        // 170 = 280. Card 0 at 90, 110 is also the place of the trinadsati step, which takes the
        // same radius of 65 to cover the round card.
        const Rect r{90.f + static_cast<float>(l % 5) * 190.f, 110.f + static_cast<float>(l / 5) * 170.f, 130, 130};
        engine::Image& card =
            kit::plate(at(7), "card" + std::to_string(l), r, l == 0 ? Look::kAction : Look::kQuiet, 65);
        card.raycastTarget = false;
        kit::label(card.gameObject(), "Number", {0, 0, r.w, r.h}, std::to_string(l + 1), Look::caption(40));
    }

    // 8: the trap plan: four lanes of five cells and the stock of each trap kind.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            // Cells of 110 by 90 on a pitch of 120 by 100 leave gaps of 10 pixels; row 2, column 3
            // lands at 760, 280. buildHints repeats these numbers for the trap places, so the grid
            // cannot be moved here alone.
            engine::Image& cell =
                kit::plate(at(8), "cell" + std::to_string(row) + "_" + std::to_string(col),
                           {400.f + static_cast<float>(col) * 120.f, 80.f + static_cast<float>(row) * 100.f, 110, 90},
                           Color::rgb(0x3A, 0x36, 0x30), 8);
            cell.raycastTarget = false;
        }
    // Each entry holds a pointer to member naming the TutorialMenu field for its label, so one
    // loop can fill four separate fields.
    const struct {
        const char* picture;
        engine::Ref<engine::Label> TutorialMenu::*label;
        const char* name;
    } stocks[] = {{TrapArt::kBearOpen, &TutorialMenu::trap, "trap"},
                  {TrapArt::kMine, &TutorialMenu::mine, "mine"},
                  {TrapArt::kGas, &TutorialMenu::gas, "gas"},
                  {TrapArt::kStar, &TutorialMenu::zvezda, "zvezda"}};
    for (int i = 0; i < 4; ++i) {
        // The stock rows use the same pitch as the lanes, 80, 180, 280 and 380. The 80-pixel
        // picture is lowered by 5 to stand centred in a 90-pixel row.
        const float y = 80.f + static_cast<float>(i) * 100.f;
        kit::picture(at(8), std::string(stocks[i].name) + "Picture", {40, y + 5, 80, 80}, stocks[i].picture);
        m.*stocks[i].label =
            &kit::label(at(8), stocks[i].name, {130, y, 120, 90}, "", style(TextRole::Number, Look::kGold));
    }
}

// Each step is made, bound to its handler and stored in its field. Steps are children of the menu
// object and not of a screen, so hiding a screen leaves the step over it on show: the two have to
// be switched separately.
void buildHints(World& world, GameObject& root, TutorialMenu& m) {
    const float fx = kFrame.x, fy = kFrame.y;
    Hint ferst = hint(world, root, "ferst", {fx + 160, fy + 140, 220, 64}, "lesson_repair", "lesson_hint_ferst");
    engine::bind<&TutorialMenu::OnChange>(*ferst.button, m);
    // hint() returns its steps switched off; this is the one the lesson opens with.
    ferst.object->setActive(true);
    m.ferst = ferst.object;
    Hint second = hint(world, root, "second", {fx + 570, fy + 320, 220, 64}, "lesson_search", "lesson_hint_second");
    // The argument is fixed when binding: a press here calls Btn1 with 2, while the next step
    // calls Btn2 with 1. The values do not follow the numbers in the handlers' names.
    engine::bind<&TutorialMenu::Btn1>(*second.button, m, 2);
    m.second = second.object;
    Hint third = hint(world, root, "third", {fx + 810, fy + 320, 220, 64}, "lesson_search", "lesson_hint_third");
    engine::bind<&TutorialMenu::Btn2>(*third.button, m, 1);
    m.third = third.object;
    // Each cross is centred across its house on the search card: HouseA's middle is 540 + 40 + 90
    // = 670 in the frame and the mark's is 610 + 60 = 670. HouseB and krest2 meet at 910 in the
    // same way.
    m.krest1 = cross(world, root, "krest1", {fx + 610, fy + 180, 120, 100});
    m.krest2 = cross(world, root, "krest2", {fx + 850, fy + 180, 120, 100});
    Hint fourth = hint(world, root, "chetvertay", {fx + 420, fy + 490, 240, 64}, "lesson_done",
                       "lesson_hint_chetvertay", Look::kGo);
    engine::bind<&TutorialMenu::Btn3>(*fourth.button, m);
    m.chetvertay = fourth.object;

    const Rect bottom{fx + 420, fy + 490, 240, 64};
    // Shared by desyat, odinnacat, dvenadsati and btntomainsc, so two of them shown at once would
    // lie on top of each other.
    const Rect corner{fx + 780, fy + 490, 260, 64};
    // The hint's text key is made from the object's name: pyat gives lesson_hint_pyat. Renaming a
    // step means renaming its text as well.
    auto step = [&](const char* name, Rect r, const char* caption, Color color) {
        return hint(world, root, name, r, caption, std::string("lesson_hint_") + name, color);
    };
    Hint pyat = step("pyat", bottom, "lesson_collect", Look::kGo);
    engine::bind<&TutorialMenu::Btn4>(*pyat.button, m);
    m.pyat = pyat.object;
    Hint shest = step("shest", {fx + 20, fy + kHubWayY[4], 200, 60}, "town_exchange", Look::kGold);
    engine::bind<&TutorialMenu::Btn5>(*shest.button, m);
    m.shest = shest.object;
    // Stands 30 pixels under the middle offer of screen 3, which starts at x 90 + 320 = 410 and
    // ends at y 250 + 170 = 420.
    Hint sem = step("sem", {fx + 410, fy + 450, 260, 64}, "lesson_trade", Look::kAction);
    engine::bind<&TutorialMenu::Btn6>(*sem.button, m);
    m.sem = sem.object;
    Hint vosem = step("vosem", {fx + 40, fy + 510, 200, 60}, "lesson_back", Look::kSteel);
    engine::bind<&TutorialMenu::Btn7>(*vosem.button, m);
    m.vosem = vosem.object;
    Hint devyat = step("devyat", {fx + 20, fy + kHubWayY[1], 200, 60}, "town_weapon_shop", Look::kSteel);
    engine::bind<&TutorialMenu::Btn8>(*devyat.button, m);
    m.devyat = devyat.object;
    Hint desyat = step("desyat", corner, "lesson_upgrades", Look::kAction);
    engine::bind<&TutorialMenu::Btn9>(*desyat.button, m);
    m.desyat = desyat.object;
    Hint odin = step("odinnacat", corner, "lesson_barricade", Look::kAction);
    engine::bind<&TutorialMenu::Btn10>(*odin.button, m);
    m.odinnacat = odin.object;
    Hint dven = step("dvenadsati", corner, "lesson_map", Look::kAction);
    engine::bind<&TutorialMenu::Btn11>(*dven.button, m);
    m.dvenadsati = dven.object;
    Hint trin = step("trinadsati", {fx + 90, fy + 110, 130, 130}, "lesson_level_1", Look::kAction);
    trin.button->cornerRadius = 65;
    engine::bind<&TutorialMenu::Btn12>(*trin.button, m);
    m.trinadsati = trin.object;
    Hint mine = step("minebtn", {fx + 40, fy + 490, 260, 64}, "lesson_traps", Look::kAction);
    engine::bind<&TutorialMenu::Mine>(*mine.button, m);
    m.minebtn = mine.object;

    // The ticket counter's panel on the exchange screen.
    engine::Image& tic = kit::plate(root, "tic", {fx + 340, fy + 80, 400, 130}, Look::kCard, 16);
    kit::text(tic.gameObject(), "Caption", {0, 10, 400, 30}, "lesson_tickets", style(TextRole::Caption, Look::kMuted));
    m.tickets = &kit::label(tic.gameObject(), "tickets", {0, 40, 400, 80}, "", style(TextRole::Title, Look::kTicket));
    tic.gameObject().setActive(false);
    m.tic = &tic.gameObject();

    // The bear traps go on the first cell of the middle column, one lane after the other.
    for (int lane = 0; lane < 4; ++lane) {
        // This is column 2 of the grid on screen 8: 400 + 2 * 120 = 640 across and 80 + lane * 100
        // down, so lane 3 is at y 380 in the frame and 440 on the canvas.
        const Rect cell{fx + 640, fy + 80 + static_cast<float>(lane) * 100, 110, 90};
        Hint b = hint(world, root, "btns" + std::to_string(lane), cell, "", "lesson_hint_cell", Look::kGold);
        kit::label(b.button->gameObject(), "Plus", {0, 0, cell.w, cell.h}, "+", Look::caption(48));
        // The lane lets four buttons share one handler, and it is also the index of this lane's
        // entries in btns and image.
        engine::bind<&TutorialMenu::Btn123>(*b.button, m, lane);
        m.btns[static_cast<size_t>(lane)] = b.object;
        // Takes the button's rect so that the trap appears where the press was. It is no child of
        // the step, so it can stay visible once the button is hidden.
        engine::Image& placed = kit::picture(root, "image" + std::to_string(lane), cell, TrapArt::kBearOpen);
        placed.gameObject().setActive(false);
        m.image[static_cast<size_t>(lane)] = &placed.gameObject();
    }
    Hint back = step("btntomainsc", corner, "lesson_back", Look::kGo);
    engine::bind<&TutorialMenu::Lastscene>(*back.button, m);
    m.btntomainsc = back.object;
}

// Returns the panel still active; the caller stores it and switches it off. The panel gets a
// canvas of its own, so its layer is set by the 1100 here and not by the lesson's canvas.
GameObject& buildMessagePanel(World& world, Tutorial& t) {
    engine::Canvas& layer = engine::UiFactory::canvas(world, "MessageCanvas", 1100);
    GameObject& p = world.createObject("panelraskladka", &layer.gameObject());
    auto& dim = p.addComponent<engine::Image>();
    dim.rect = {0, 0, 1280, 720};
    dim.color = Look::kDim;
    kit::plate(p, "Card", {230, 30, 820, 660}, Look::kCard, 22);
    engine::Image& picture = kit::plate(p, "panel", {280, 60, 720, 405}, Color::white(), 0);
    picture.image = "lesson_lanes";
    picture.raycastTarget = false;
    t.panel = &picture;
    // The picture shown at first, lesson_lanes, is set directly on the image and is not in this
    // list, so index 0 here is not the opening picture.
    t.impanel = {"lesson_fight", "lesson_town"};

    // Where each pointer's fingertip goes: joystick, aim, weapon switch, reload, squad, trap,
    // and the second pager.
    const engine::Vec2 tips[] = {{359, 403}, {820, 244}, {894, 432}, {962, 432}, {463, 190}, {640, 340}, {526, 612}};
    for (int i = 0; i < 7; ++i) {
        // The offset puts the picture's point 10, 8 on the tip: the tip 359, 403 places the
        // 64-pixel picture at 349, 395. The order of tips decides the index in palec.
        engine::Image& hand =
            kit::picture(p, "palec" + std::to_string(i), {tips[i].x - 10, tips[i].y - 8, 64, 64}, "lesson_pointer");
        hand.gameObject().setActive(false);
        t.palec[static_cast<size_t>(i)] = &hand.gameObject();
    }
    engine::TextStyle body = style(TextRole::Body, Look::kText);
    body.wrap = true;
    body.size = 26;
    t.ui_Text = &kit::label(p, "ui_Text", {280, 480, 720, 100}, "", body);
    for (int i = 0; i < Tutorial::kMessages; ++i)
        t.message[static_cast<size_t>(i)] = "lesson_text_" + std::to_string(i);

    // Both pagers call the same handler. This one, on the right, is on at first, while the left
    // one waits hidden.
    engine::Button& pager2 = kit::button(p, "button2", {780, 600, 220, 62}, "lesson_next", Look::kAction, 26);
    engine::bind<&Tutorial::Chenge>(pager2, t);
    t.button2 = &pager2.gameObject();
    engine::Button& pager = kit::button(p, "button", {300, 600, 220, 62}, "lesson_next", Look::kGo, 26);
    engine::bind<&Tutorial::Chenge>(pager, t);
    pager.gameObject().setActive(false);
    t.button = &pager.gameObject();
    // Spans x 470 to 810 and so overlaps the left pager by 50 pixels and the right one by 30; both
    // have to be off while it is shown.
    engine::Button& go = kit::button(p, "fightButton", {470, 600, 340, 62}, "lesson_first_fight", Look::kGo, 26);
    engine::bind<&Tutorial::GoToFerstBattle>(go, t);
    go.gameObject().setActive(false);
    t.fightButton = &go.gameObject();
    return p;
}

}  // namespace

void buildLessonScene(World& world) {
    LessonArt::registerImages();
    art::TownArt::registerImages();
    world::WorldMapArt::registerImages();
    GameObject& root = SceneLook::canvasWithBackdrop(world, "LessonCanvas");
    kit::text(root, "Heading", {0, 8, 1280, 44}, "lesson_mockup_note", style(TextRole::Caption, Look::kMuted));

    GameObject& menuObject = world.createObject("TutorialMenu", &root);
    auto& m = menuObject.addComponent<TutorialMenu>();
    buildScreens(world, menuObject, m);
    buildHints(world, menuObject, m);

    // Kept apart from the panel it controls, so hiding the panel leaves this component active and
    // able to answer the fight step.
    GameObject& tutorialObject = world.createObject("Tutorial");
    auto& t = tutorialObject.addComponent<Tutorial>();
    GameObject& panel = buildMessagePanel(world, t);
    t.panelraskladka = &panel;

    // Made last because it joins the two halves: its object is one of the menu's steps, but its
    // press goes to Tutorial.
    Hint fight =
        hint(world, menuObject, "fight", {kFrame.x + kHubFight.x, kFrame.y + kHubFight.y, kHubFight.w, kHubFight.h},
             "town_fight", "lesson_hint_fight", Look::kDanger);
    engine::bind<&Tutorial::ToFerstBattle>(*fight.button, t);
    m.fight = fight.object;
    panel.addComponent<HideOnEnable>().target = fight.object;
    // By now the children have their own active states, so the panel as built opens with button2
    // on and the fingers, the left pager and the fight button off.
    panel.setActive(false);
}

}  // namespace scenes::tutorial
