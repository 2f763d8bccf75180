#include "scenes/town/LevelMapPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFactory.h"
#include "game/town/Townscript.h"
#include "game/world/CardLevelView.h"
#include "game/world/MapView.h"
#include "scenes/art/TownArt.h"
#include "scenes/kit/Kit.h"
#include "scenes/town/TownUi.h"

namespace scenes::town {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::TextAlign;
using engine::UiFactory;
using scenes::art::TownArt;

namespace {

// A label for a value the game writes (no string table holds it).
constexpr float kCardW = 196, kCardH = 214;

// A card "Card{n}": its face "Face" (the control bound to CardLevelView.StartLevel), the
// level's number and rewards over it, and the cover "cap" in front of all of them. The cover
// is not inside the face: a tap on anything inside a button is the button's.
CardLevelView& card(GameObject& parent, int n, Rect r) {
    engine::Image& holder = kit::plate(parent, "Card" + std::to_string(n), r, Color::clear(), 0);
    holder.raycastTarget = false;
    GameObject& o = holder.gameObject();
    auto& view = o.addComponent<CardLevelView>();
    engine::Button& face = UiFactory::button(o, "Face", {0, 0, r.w, r.h}, "", Color::rgb(0x2E, 0x3A, 0x4E), 20);
    engine::bind<&CardLevelView::StartLevel>(face, view);
    kit::text(o, "Caption", {0, 8, r.w, 24}, "map_level", TownUi::style(18, TownUi::kQuiet));
    view.levelNumberText = &TownUi::valueLabel(o, "levelNumberText", {0, 30, r.w, 60},
                                               TownUi::style(50, Color::white(), TextAlign::Center, true));
    kit::picture(o, "coinIcon", {22, 100, 30, 30}, TownArt::kCoin);
    view.coinsText =
        &TownUi::valueLabel(o, "coinsText", {58, 100, 110, 30}, TownUi::style(22, TownUi::kGold, TextAlign::Left));
    kit::picture(o, "ticketIcon", {22, 134, 30, 30}, TownArt::kTicket);
    view.ticketsText =
        &TownUi::valueLabel(o, "ticketsText", {58, 134, 110, 30}, TownUi::style(22, Color::white(), TextAlign::Left));
    // The won stamp lies under the gas reward: it shows once the level is won and the gas
    // reward is hidden.
    kit::text(o, "Won", {0, 170, r.w, 34}, "map_won",
              TownUi::style(22, Color::rgb(0x7A, 0xE0, 0x7A), TextAlign::Center, true));
    engine::Image& gas = UiFactory::panel(o, "gasObject", {12, 168, r.w - 24, 38}, Color::rgb(0x4A, 0x2A, 0x22), 10);
    gas.raycastTarget = false;
    kit::picture(gas.gameObject(), "gasIcon", {10, 4, 30, 30}, TownArt::kGas);
    view.gasText = &TownUi::valueLabel(gas.gameObject(), "gasText", {46, 4, 110, 30},
                                       TownUi::style(22, Color::rgb(0xFF, 0x9A, 0x7A), TextAlign::Left, true));
    view.gasObject = &gas.gameObject();
    // The cover of a locked level: over the whole card, it takes every press aimed at it.
    engine::Image& cap = UiFactory::panel(o, "cap", {0, 0, r.w, r.h}, Color::rgb(0x0A, 0x0C, 0x12, 0xE4), 14);
    kit::picture(cap.gameObject(), "lock", {r.w / 2 - 36, r.h / 2 - 44, 72, 72}, TownArt::kLock);
    view.cap = &cap.gameObject();
    return view;
}

}  // namespace

GameObject& buildLevelMapPanel(GameObject& root, Townscript& town, int location) {
    engine::Image& panel = UiFactory::panel(root, "ScreenMaps", {0, 64, 1280, 656}, Color::rgb(0x10, 0x12, 0x18), 0);
    GameObject& maps = panel.gameObject();
    GameObject& mapObject =
        UiFactory::panel(maps, "Map" + std::to_string(location), {0, 0, 1280, 656}, Color::clear(), 0).gameObject();
    auto& map = mapObject.addComponent<MapView>();
    map.townscript = &town;
    map.locationId = location;
    engine::Image& background = UiFactory::panel(mapObject, "background", {0, 0, 1280, 656}, Color::white(), 0);
    background.raycastTarget = false;
    map.background = &background;
    UiFactory::panel(mapObject, "Shade", {0, 0, 1280, 656}, Color::rgb(0x08, 0x0A, 0x10, 0x78), 0).raycastTarget =
        false;

    kit::text(mapObject, "Title", {0, 12, 1280, 44}, "town_name_" + std::to_string(location),
              TownUi::style(34, TownUi::kGold, TextAlign::Center, true));
    kit::text(mapObject, "Subtitle", {0, 56, 1280, 30}, "map_choose_level", TownUi::style(22, TownUi::kQuiet));

    for (int i = 0; i < 10; ++i) {
        const float x = 122.f + static_cast<float>(i % 5) * (kCardW + 12);
        const float y = 104.f + static_cast<float>(i / 5) * (kCardH + 16);
        map.cards.push_back(&card(mapObject, i + 1, {x, y, kCardW, kCardH}));
    }

    engine::Button& previous =
        UiFactory::button(mapObject, "previousGroupButton", {24, 270, 80, 120}, "<", TownUi::kEntry, 44);
    engine::bind<&MapView::PreviousGroup>(previous, map);
    engine::Button& next =
        UiFactory::button(mapObject, "nextGroupButton", {1176, 270, 80, 120}, ">", TownUi::kEntry, 44);
    engine::bind<&MapView::NextGroup>(next, map);
    map.previousGroupButton = &previous;
    map.nextGroupButton = &next;

    engine::Button& back = kit::button(mapObject, "BackToTown", {540, 582, 200, 56}, "town_back_to_town",
                                       Color::rgb(0x5A, 0x62, 0x72), 22);
    // The map is a panel of the town's stack: Esc / back and this control close it.
    auto& stackPanel = maps.addComponent<engine::Panel>();
    stackPanel.bindingName = "ScreenMaps";
    kit::bindClose(back, stackPanel);
    maps.setActive(false);
    return maps;
}

}  // namespace scenes::town
