/*
 * Builds the world map's object tree and connects it to a single WorldTransfer, which receives the
 * button and toggle events. The entry function registers pictures and sounds, makes the root, then
 * calls one builder for each part of the screen. The builders store pointers to the labels,
 * buttons and objects they create in WorldTransfer's fields, and many labels start empty for it to
 * fill. Positions are in units of the 1280 x 720 reference screen, with children placed relative
 * to their parent.
 */
#include "scenes/world/WorldMapScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/LocalizedLabel.h"
#include "game/world/WorldTransfer.h"
#include "scenes/audio/WorldSounds.h"
#include "scenes/kit/Kit.h"
#include "scenes/world/CarRide.h"
#include "scenes/world/TownToggle.h"
#include "scenes/world/WorldMapArt.h"

namespace scenes::world {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::World;

namespace {

engine::AudioSource& sound(World& world, GameObject& parent, const char* name, const char* clip) {
    // The source gets its own child object, which lets several sounds hang under one parent.
    auto& s = world.createObject(name, &parent).addComponent<engine::AudioSource>();
    s.clip = clip;
    return s;
}

engine::TextStyle shadowed(TextRole role, Color color = Look::kText,
                           engine::TextAlign align = engine::TextAlign::Center) {
    // Works on a copy of the shared style, so the shadow and outline stay with the text that asked
    // for them.
    engine::TextStyle s = Look::style(role, color, align);
    s.shadow = true;
    s.outline = 2;
    s.outlineColor = Look::kOutline;
    return s;
}

void buildTowns(World& world, GameObject& root, WorldTransfer& map, engine::ToggleGroup& group, engine::Panel& info) {
    for (int t = 0; t < 6; ++t) {
        const engine::Vec2 at = WorldMapArt::kTownAt[static_cast<size_t>(t)];
        const std::string n = std::to_string(t);
        GameObject& toggleObject = world.createObject("town" + n, &root);
        auto& toggle = toggleObject.addComponent<TownToggle>();
        toggle.rect = Rect::centered(at, 104, 104);
        toggle.image = WorldMapArt::townName(t);
        toggle.group = &group;
        // All six toggles call this one handler, and no town number is bound with it, unlike
        // ButtonInfo below.
        engine::bind<&WorldTransfer::OnChancheLock>(toggle, map);

        kit::text(root, "townName" + n, Rect::centered({at.x, at.y + 70}, 220, 30), "town_name_" + n,
                  shadowed(TextRole::Caption, Look::kTitle));
        // The need, with the gas sign, under the name.
        GameObject& need = world.createObject("need" + n, &root);
        auto& needPlate = need.addComponent<engine::Image>();
        // The plate is 92 wide: the sign takes 6 to 30 and the number 30 to 86, which leaves equal
        // margins of 6.
        needPlate.rect = Rect::centered({at.x, at.y + 100}, 92, 28);
        needPlate.color = Color::rgb(0x10, 0x12, 0x18, 0xC8);
        needPlate.cornerRadius = 14;
        needPlate.raycastTarget = false;
        kit::picture(need, "gas", {6, 2, 24, 24}, "world_gas");
        // The figure comes from the same table that fills townsGas, so the need shown and the need
        // handed to WorldTransfer agree. It is written once, when the scene is built.
        kit::label(need, "amount", {30, 0, 56, 28}, std::to_string(kTownsGas[static_cast<size_t>(t)]),
                   Look::style(TextRole::Caption, Look::kText));

        GameObject& lock = world.createObject("lock" + n, &root);
        auto& ring = lock.addComponent<LockRing>();
        // 122 against the badge's 104 puts the ring 9 outside it all round, level with the edge of
        // the selected glow.
        ring.rect = Rect::centered(at, 122, 122);
        // As a child of the lock object the padlock is shown and hidden together with the ring, so
        // WorldTransfer needs only the one pointer stored below.
        kit::picture(lock, "Padlock", {2, 60, 50, 50}, "world_lock");
        map.locks[static_cast<size_t>(t)] = &lock;
        engine::Button& infoButton =
            kit::button(root, "info" + n, Rect::centered({at.x + 50, at.y - 46}, 44, 44), "", Look::kSteel, 20);
        // Half of 44, which makes the square button a circle.
        infoButton.cornerRadius = 22;
        kit::label(infoButton.gameObject(), "i", {0, 0, 44, 44}, "i", Look::caption(26));
        // The town number is bound here because all six buttons open the same panel: ButtonInfo
        // learns which town was asked about, and the next binding opens the panel.
        engine::bind<&WorldTransfer::ButtonInfo>(infoButton, map, t);
        kit::bindOpen(infoButton, info);

        // This is the localization key, not the translated name, and the same key as the label
        // under the badge.
        map._name[static_cast<size_t>(t)] = "town_name_" + n;
    }
}

void buildTopBar(GameObject& root, WorldTransfer& map) {
    engine::Image& bar = kit::plate(root, "TopBar", {0, 0, 1280, 88}, Look::kHud, 0);
    GameObject& b = bar.gameObject();
    kit::text(b, "YouAreIn", {28, 8, 380, 24}, "world_you_are_in",
              Look::style(TextRole::Caption, Look::kMuted, engine::TextAlign::Left));
    // Left empty, like ui_Gas below: the value depends on the player's state, which this builder
    // does not have.
    map.ui_name = &kit::label(b, "ui_name", {28, 32, 420, 48}, "",
                              Look::style(TextRole::Heading, Look::kGold, engine::TextAlign::Left));
    kit::text(b, "Title", {440, 16, 400, 56}, "world_title", shadowed(TextRole::Heading, Look::kTitle));
    kit::picture(b, "GasIcon", {1040, 14, 60, 60}, "world_gas");
    kit::text(b, "GasHeld", {1108, 8, 160, 24}, "world_gas_held",
              Look::style(TextRole::Caption, Look::kMuted, engine::TextAlign::Left));
    map.ui_Gas = &kit::label(b, "ui_Gas", {1108, 32, 160, 48}, "",
                             Look::style(TextRole::Number, Look::kText, engine::TextAlign::Left));
}

void buildBottomBar(GameObject& root, WorldTransfer& map) {
    // 626 plus 94 is 720, so the bar sits on the bottom edge. Positions inside it count from its
    // own corner.
    engine::Image& bar = kit::plate(root, "BottomBar", {0, 626, 1280, 94}, Look::kHud, 0);
    GameObject& b = bar.gameObject();
    engine::Button& back = kit::button(b, "Backtocity", {24, 16, 240, 62}, "world_back", Look::kSteel, 24);
    engine::bind<&WorldTransfer::Backtocity>(back, map);

    kit::picture(b, "PeopleIcon", {330, 18, 58, 58}, "world_people");
    kit::text(b, "Population", {396, 10, 220, 24}, "world_population",
              Look::style(TextRole::Caption, Look::kMuted, engine::TextAlign::Left));
    map.ui_people = &kit::label(b, "ui_people", {396, 34, 220, 48}, "",
                                Look::style(TextRole::Number, Look::kText, engine::TextAlign::Left));
    kit::picture(b, "NeedIcon", {640, 18, 58, 58}, "world_gas");
    kit::text(b, "GasNeeded", {706, 10, 240, 24}, "world_gas_needed",
              Look::style(TextRole::Caption, Look::kMuted, engine::TextAlign::Left));
    map.ui_dist = &kit::label(b, "ui_dist", {706, 34, 200, 48}, "",
                              Look::style(TextRole::Number, Look::kText, engine::TextAlign::Left));

    engine::Button& go = kit::button(b, "Startbutton", {1006, 14, 250, 66}, "world_travel", Look::kGo, 30);
    engine::bind<&WorldTransfer::Poexali>(go, map);
    // Closed until a town the gas held can reach is picked.
    go.interactable = false;
    // The pointer lets WorldTransfer change interactable later; nothing in this builder opens the
    // button again.
    map.Startbutton = &go;
}

engine::Panel& buildInfoPanel(GameObject& parent, WorldTransfer& map) {
    kit::ModalSpec options;
    options.width = 600;
    kit::Modal m = kit::modal(parent, "InfoPanel", options);
    engine::Label& name =
        kit::label(*m.body, "nam_town", {0, 0, 600, 44}, "", Look::style(TextRole::Heading, Look::kGold));
    // The localized label goes on the same object as the plain label, and WorldTransfer keeps the
    // localized one, so it can set a key instead of finished text. info_town works the same way.
    map.nam_town = &name.gameObject().addComponent<Project::UI::Core::Localization::LocalizedLabel>();
    engine::TextStyle body = Look::style(TextRole::Body, Look::kText);
    body.wrap = true;
    engine::Label& info = kit::label(*m.body, "info_town", {0, 0, 600, 116}, "", body);
    map.info_town = &info.gameObject().addComponent<Project::UI::Core::Localization::LocalizedLabel>();

    engine::LayoutGroup& people = kit::row(*m.body, "PeopleRow", 14);
    kit::picture(people.gameObject(), "PeopleIcon", {0, 0, 52, 52}, "world_people");
    kit::text(people.gameObject(), "Caption", {0, 0, 170, 52}, "world_population",
              Look::style(TextRole::Caption, Look::kMuted, engine::TextAlign::Left));
    map.population_town = &kit::label(people.gameObject(), "population_town", {0, 0, 160, 52}, "",
                                      Look::style(TextRole::Number, Look::kText, engine::TextAlign::Left));

    engine::LayoutGroup& marker = kit::row(*m.body, "weaponimage2", 14);
    kit::picture(marker.gameObject(), "Weapon", {0, 0, 96, 48}, "world_weapon");
    kit::text(marker.gameObject(), "Text", {0, 0, 420, 48}, "world_weapon_here",
              Look::style(TextRole::Body, Look::kGold, engine::TextAlign::Left));
    // Hidden from the start, so the marker appears only when something turns it on for a town.
    marker.gameObject().setActive(false);
    map.weaponimage2 = &marker.gameObject();
    // The marker belongs to the town asked about: closing the panel takes it away again.
    engine::Ref<GameObject> markerRef(&marker.gameObject());
    // The callback outlives this function, so it holds a Ref and checks it: if the marker is
    // already gone, closing does nothing.
    m.panel->onClose = [markerRef] {
        if (GameObject* g = markerRef.get()) g->setActive(false);
    };
    return *m.panel;
}

void buildCarRide(World& world, WorldTransfer& map) {
    // The ride has a canvas of its own, apart from the map's, so its picture and texts can be
    // switched as one object without touching the map.
    engine::Canvas& canvas = engine::UiFactory::canvas(world, "RideCanvas", 200);
    GameObject& ride = world.createObject("panel_carride", &canvas.gameObject());
    auto& picture = ride.addComponent<CarRide>();
    picture.rect = {0, 0, 1280, 720};
    kit::text(ride, "Heading", {0, 70, 1280, 70}, "world_on_the_road", shadowed(TextRole::Title, Look::kTitle));
    kit::text(ride, "Note", {240, 150, 800, 40}, "world_on_the_road_note", shadowed(TextRole::Note, Look::kMuted));
    // Starts inactive. Turning it on later runs CarRide's OnEnable, the point from which its
    // motion is timed.
    ride.setActive(false);
    map.panel_carride = &ride;
}

}  // namespace

void buildWorldMapScene(World& world) {
    // Names are registered before any object below refers to them.
    WorldMapArt::registerImages();
    WorldSounds::registerAll();
    engine::Canvas& canvas = engine::UiFactory::canvas(world, "MapCanvas");
    GameObject& root = world.createObject("WorldMap", &canvas.gameObject());
    auto& area = root.addComponent<engine::UiElement>();
    area.rect = {0, 0, 1280, 720};
    // The component exists before its fields are set. The calls below fill them, so its handlers
    // must not run until this function has finished.
    auto& map = root.addComponent<WorldTransfer>();
    auto& group = root.addComponent<engine::ToggleGroup>();

    engine::Image& land = kit::plate(root, "Land", {0, 0, 1280, 720}, Color::white(), 0);
    land.image = "world_land";
    // Land and road cover the whole screen, so both are kept out of pointer hits.
    land.raycastTarget = false;
    engine::Image& road = kit::plate(root, "imroad", {0, 0, 1280, 720}, Color::white(), 0);
    road.raycastTarget = false;
    map.imroad = &road;
    // The index equals the number of stretches drawn, so road[3] shows the first three. The names
    // must be added in this order.
    for (int k = 0; k < WorldMapArt::kRoadPictures; ++k) map.road.push_back(WorldMapArt::roadName(k));

    // The panel comes before the towns because every info button is bound to it. It hangs from the
    // canvas, not from the map's root.
    engine::Panel& info = buildInfoPanel(canvas.gameObject(), map);
    buildTowns(world, root, map, group, info);
    buildTopBar(root, map);
    buildBottomBar(root, map);
    buildCarRide(world, map);

    // WorldTransfer gets its own copy, one figure per town in town order.
    map.townsGas.assign(kTownsGas.begin(), kTownsGas.end());
    map.weap = {false, true, false, true, false, true};
    map.Country = 0;
    map.sound = &sound(world, root, "sound", "map_open");
    map.button = &sound(world, root, "button", "click");
    map.Go = &sound(world, root, "Go", "car_go");

    // The back key's callback may be called long after this function returns, so it holds a Ref
    // instead of the bare pointer. It does nothing if the map is gone or a journey is under way.
    engine::Ref<WorldTransfer> mapRef(&map);
    kit::backKey(root, "WorldTransfer.Backtocity", [mapRef] {
        WorldTransfer* m = mapRef.get();
        if (m && !m->travelling()) m->Backtocity();
    });
}

}  // namespace scenes::world
