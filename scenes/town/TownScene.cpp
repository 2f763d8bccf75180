#include "scenes/town/TownScene.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/localization/LocaleDropdown.h"
#include "game/town/HouseMark.h"
#include "game/town/Townscript.h"
#include "scenes/art/BattleArt.h"
#include "scenes/art/TownArt.h"
#include "scenes/art/TrapArt.h"
#include "scenes/audio/TownSounds.h"
#include "scenes/town/BarricadePanel.h"
#include "scenes/town/HouseBadge.h"
#include "scenes/town/LevelMapPanel.h"
#include "scenes/town/LoadoutPanel.h"
#include "scenes/town/PlannerPanel.h"
#include "scenes/town/TownUi.h"
#include "scenes/town/WeaponShopPanel.h"
#include "scenes/tutorial/TownTutorial.h"

namespace scenes::town {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::TextAlign;
using engine::UiFactory;
using scenes::art::TownArt;

namespace {

constexpr int kPrice = 100;  // money per hit-point step
constexpr std::array<int, 6> kHouses = {10, 11, 12, 13, 12, 13};
constexpr float kHouseW = TownArt::kHouseWidth, kHouseH = TownArt::kHouseHeight;
constexpr std::array<float, 6> kColumns = {222, 398, 574, 750, 926, 1102};

// The house slots of a town in reading order: three streets of six plots, of which each
// town builds on its own choice of 10 to 13.
std::vector<Rect> houseSlots(int town) {
    std::vector<int> plots(18);
    for (int i = 0; i < 18; ++i) plots[static_cast<size_t>(i)] = i;
    // Leave out the plots that this town keeps empty, by a fixed stride per town.
    const int empty = 18 - kHouses[static_cast<size_t>(town)];
    std::vector<int> skipped;
    for (int k = 0; skipped.size() < static_cast<size_t>(empty); ++k) {
        const int plot = (town * 5 + 3 + k * 7) % 18;
        if (std::find(skipped.begin(), skipped.end(), plot) == skipped.end()) skipped.push_back(plot);
    }
    std::vector<Rect> out;
    for (int p : plots) {
        if (std::find(skipped.begin(), skipped.end(), p) != skipped.end()) continue;
        const float street = TownArt::kStreets[p / 6];
        const float jitter = static_cast<float>((p * 37 + town * 11) % 24) - 12;
        out.push_back({kColumns[static_cast<size_t>(p % 6)] + jitter, street + 12 - kHouseH, kHouseW, kHouseH});
    }
    return out;
}

template <class T>
T& element(GameObject& parent, const std::string& name, Rect r) {
    T& t = parent.world().createObject(name, &parent).addComponent<T>();
    t.rect = r;
    return t;
}

void house(GameObject& screen, Townscript& town, int townNumber, int i, Rect r) {
    engine::Button& b = UiFactory::button(screen, std::to_string(i), r, "", Color::white(), 18);
    b.image = TownArt::house((i * 5 + townNumber * 2 + i / 3) % TownArt::kHouseKinds);
    b.pressedTint = Color::rgb(0xD8, 0xD0, 0xB8);
    const engine::Ref<Townscript> townRef(&town);
    const engine::Ref<engine::Button> self(&b);
    b.bind("Townscript.Buttonclicer", [townRef, self] {
        if (townRef.get() && self.get()) townRef->Buttonclicer(*self);
    });
    GameObject& o = b.gameObject();
    const Rect markRect = Rect::centered({r.w / 2, r.h / 2 + 16}, 64, 64);
    engine::Image& mark = TownUi::icon(o, ::town::HouseMark::kMarkName, markRect, TownArt::kMark);
    mark.color = ::town::HouseMark::kFreeColour;
    element<HouseBadge>(o, "Badge", Rect::centered({r.w / 2, r.h / 2 + 16}, 54, 54));
    // The hours this house takes, on a tag at its top right.
    engine::Image& tag = UiFactory::panel(o, "HoursTag", {r.w - 64, 0, 62, 30}, Color::rgb(0x12, 0x14, 0x1A, 0xD8), 12);
    tag.raycastTarget = false;
    TownUi::icon(o, "HoursIcon", {r.w - 60, 4, 22, 22}, TownArt::kClock);
    TownUi::value(o, "Hours", {r.w - 36, 0, 30, 30}, TownUi::style(20, Color::white(), TextAlign::Center, true));
}

GameObject& townScreen(GameObject& root, Townscript& town, int t, bool shown) {
    engine::Image& painting =
        UiFactory::panel(root, "Screen" + std::to_string(t), {0, 0, 1280, 720}, Color::white(), 0);
    painting.image = TownArt::backdrop(t);
    painting.raycastTarget = false;
    GameObject& screen = painting.gameObject();
    const std::vector<Rect> slots = houseSlots(t);
    for (size_t i = 0; i < slots.size(); ++i) house(screen, town, t, static_cast<int>(i), slots[i]);
    screen.setActive(shown);
    return screen;
}

engine::Label& chip(GameObject& bar, const std::string& name, float x, float w, const std::string& icon) {
    engine::Image& back = UiFactory::panel(bar, name + "Chip", {x, 10, w, 44}, Color::rgb(0x0A, 0x0C, 0x10, 0xB0), 22);
    back.raycastTarget = false;
    TownUi::icon(back.gameObject(), "Icon", {4, 4, 36, 36}, icon);
    return TownUi::value(back.gameObject(), name, {44, 0, w - 52, 44},
                         TownUi::style(24, Color::white(), TextAlign::Left, true));
}

void topBar(GameObject& root, Townscript& town, int location) {
    engine::Image& bar = UiFactory::panel(root, "TopBar", {0, 0, 1280, 64}, TownUi::kBar, 0);
    GameObject& b = bar.gameObject();
    const engine::Ref<Townscript> ref(&town);
    TownUi::button(b, "BackToWorld", {8, 8, 168, 48}, "town_world_map", TownUi::kEntry, 20)
        .bind("Townscript.BackToWorld", [ref] {
            if (Townscript* t = ref.get()) t->BackToWorld();
        });
    TownUi::text(b, "TownName", {186, 0, 240, 64}, "town_name_" + std::to_string(location),
                 TownUi::style(28, TownUi::kGold, TextAlign::Left, true));
    town.Money_ = &chip(b, "Money_", 420, 150, TownArt::kCoin);
    town.Tiketstore = &chip(b, "Tiketstore", 578, 110, TownArt::kTicket);
    town.Gas_ = &chip(b, "Gas_", 696, 110, TownArt::kGas);
    town.servv = &chip(b, "servv", 814, 100, TownArt::kPeople);
    town.barhp = &chip(b, "barhp", 922, 150, TownArt::kShield);
    auto& dropdown = element<Project::UI::Core::Localization::LocaleDropdown>(b, "LocaleDropdown", {1090, 10, 180, 44});
    dropdown.options = {"English", "Русский"};
    dropdown.textStyle.size = 20;
    dropdown.itemHeight = 44;
    town.LocaleDropdown = &dropdown;
}

struct Frames {
    GameObject* planner = nullptr;
    GameObject* shop = nullptr;
    GameObject* barricade = nullptr;
    GameObject* loadout = nullptr;
    GameObject* exchange = nullptr;
};

// An entry of the left column: opens its panel and, when the tutorial points at it, reports
// the tutorial step.
void entry(GameObject& column, Townscript& town, const std::string& name, float y, const std::string& key,
           GameObject* frame, const std::string& panelName) {
    engine::Button& b = TownUi::button(column, name, {10, y, 186, 62}, key, TownUi::kEntry, 21);
    const engine::Ref<Townscript> ref(&town);
    // The tutorial's steps point at the entry by what it opens.
    const std::string target = panelName + ".Open";
    b.bind("Townscript.TutorialSuccessStep", [ref, target] {
        if (Townscript* t = ref.get(); t && scenes::tutorial::TownTutorial::pointsAt(target)) t->TutorialSuccessStep();
    });
    const engine::Ref<GameObject> frameRef(frame);
    b.bind(panelName + ".Open", [frameRef] {
        if (GameObject* f = frameRef.get()) f->setActive(true);
    });
}

void leftColumn(GameObject& root, Townscript& town, const Frames& f) {
    engine::Image& column = UiFactory::panel(root, "Entries", {0, 64, 206, 564}, Color::rgb(0x14, 0x18, 0x20, 0xB0), 0);
    GameObject& c = column.gameObject();
    entry(c, town, "PlannerEntry", 16, "town_planner", f.planner, "PlannerPanel");
    entry(c, town, "WeaponShopEntry", 90, "town_weapon_shop", f.shop, "WeaponShopPanel");
    entry(c, town, "BarricadeEntry", 164, "town_barricade", f.barricade, "BarricadePanel");
    entry(c, town, "LoadoutEntry", 238, "town_loadout", f.loadout, "LoadoutPanel");
    engine::Button& exchange =
        TownUi::button(c, "ExchangeEntry", {10, 340, 186, 62}, "town_exchange", TownUi::kGold, 21);
    if (engine::Label* caption = exchange.label()) caption->style.color = Color::rgb(0x2A, 0x1E, 0x0A);
    const engine::Ref<GameObject> frameRef(f.exchange);
    exchange.bind("ExchangePanel.Open", [frameRef] {
        if (GameObject* o = frameRef.get()) o->setActive(true);
    });
}

void bottomBar(GameObject& root, Townscript& town) {
    engine::Image& bar = UiFactory::panel(root, "BottomBar", {0, 628, 1280, 92}, TownUi::kBar, 0);
    GameObject& b = bar.gameObject();
    const engine::Ref<Townscript> ref(&town);
    TownUi::icon(b, "HoursIcon", {14, 16, 52, 52}, TownArt::kClock);
    town.ui = &TownUi::value(b, "ui", {70, 6, 60, 50}, TownUi::style(40, Color::white(), TextAlign::Left, true));
    TownUi::text(b, "HoursCaption", {70, 54, 150, 26}, "town_hours_left",
                 TownUi::style(17, TownUi::kQuiet, TextAlign::Left));

    engine::Button& search =
        TownUi::button(b, "SearchButton", {214, 16, 172, 62}, "town_search", Color::rgb(0x3A, 0x8A, 0x4A), 26);
    search.bind("Townscript.Search", [ref] {
        if (Townscript* t = ref.get()) t->Search();
    });
    town.SearchButton = &search;

    // The hit-point purchase: steps down and up, their hit points and price, and the buy.
    TownUi::text(b, "RepairCaption", {410, 4, 360, 24}, "town_repair",
                 TownUi::style(18, TownUi::kQuiet, TextAlign::Left));
    engine::Button& down = UiFactory::button(b, "DownHpButton", {410, 30, 52, 52}, "-", TownUi::kEntry, 34);
    down.bind("Townscript.Down", [ref] {
        if (Townscript* t = ref.get()) t->Down();
    });
    town.ui1 = &TownUi::value(b, "ui1", {464, 30, 44, 52}, TownUi::style(30, Color::white(), TextAlign::Center, true));
    engine::Button& up = UiFactory::button(b, "UpHpButton", {510, 30, 52, 52}, "+", TownUi::kEntry, 34);
    up.bind("Townscript.Up", [ref] {
        if (Townscript* t = ref.get()) t->Up();
    });
    TownUi::icon(b, "HpIcon", {572, 38, 36, 36}, TownArt::kShield);
    town.barhpup = &TownUi::value(b, "barhpup", {610, 30, 60, 52},
                                  TownUi::style(26, Color::rgb(0x8A, 0xE0, 0x8A), TextAlign::Left, true));
    TownUi::icon(b, "PriceIcon", {672, 38, 36, 36}, TownArt::kCoin);
    town.PriceBarricadeHpText = &TownUi::value(b, "PriceBarricadeHpText", {710, 30, 80, 52},
                                               TownUi::style(26, TownUi::kGold, TextAlign::Left, true));
    engine::Button& confirm =
        TownUi::button(b, "ConfirmUpHpButton", {794, 24, 150, 60}, "town_buy", Color::rgb(0x3A, 0x6A, 0xB0), 24);
    confirm.bind("Townscript.ConfirmUpHp", [ref] {
        if (Townscript* t = ref.get()) t->ConfirmUpHp();
    });
    town.DownHpButton = &down;
    town.UpHpButton = &up;
    town.ConfirmUpHpButton = &confirm;

    engine::Button& fight = TownUi::button(b, "StartBattle", {1036, 10, 232, 72}, "town_fight", TownUi::kFight, 34);
    fight.bind("Townscript.StartBattle", [ref] {
        if (Townscript* t = ref.get()) t->StartBattle();
    });
}

struct Row {
    const char* name;
    const char* icon;
    const char* key;
};

void searchResult(GameObject& root, Townscript& town) {
    GameObject& box = TownUi::modal(root, "SearchResult", {330, 130, 620, 440}, "town_search_result");
    const Row rows[] = {{"ui_gas", TownArt::kGas, "town_found_gas"},
                        {"ui_gold", TownArt::kCoin, "town_found_money"},
                        {"ui_people", TownArt::kPeople, "town_found_people"},
                        {"ui_hpbarricad", TownArt::kShield, "town_found_hp"},
                        {"zvezdain", scenes::TrapArt::kStar, "town_found_stars"},
                        {"trapin", scenes::TrapArt::kBearOpen, "town_found_bear_traps"},
                        {"minain", scenes::TrapArt::kMine, "town_found_mines"},
                        {"gas_baloonin", scenes::TrapArt::kGas, "town_found_gas_balloons"}};
    engine::Label* labels[8] = {};
    for (int k = 0; k < 8; ++k) {
        const float x = k < 4 ? 30.f : 320.f;
        const float y = 84.f + static_cast<float>(k % 4) * 80.f;
        engine::Image& back =
            UiFactory::panel(box, std::string(rows[k].name) + "Row", {x, y, 270, 68}, Color::rgb(0x2A, 0x32, 0x42), 12);
        back.raycastTarget = false;
        GameObject& r = back.gameObject();
        TownUi::icon(r, "Icon", {8, 8, 52, 52}, rows[k].icon);
        TownUi::text(r, "Caption", {66, 4, 150, 60}, rows[k].key, TownUi::style(18, TownUi::kQuiet, TextAlign::Left));
        labels[k] = &TownUi::value(r, rows[k].name, {196, 4, 66, 60},
                                   TownUi::style(30, Color::white(), TextAlign::Right, true));
    }
    town.ui_gas = labels[0];
    town.ui_gold = labels[1];
    town.ui_people = labels[2];
    town.ui_hpbarricad = labels[3];
    town.zvezdain = labels[4];
    town.trapin = labels[5];
    town.minain = labels[6];
    town.gas_baloonin = labels[7];
    town.SearchResult = &TownUi::coverOf(box);
}

GameObject& exchangePanel(GameObject& root, Townscript& town) {
    GameObject& box = TownUi::modal(root, "ExchangePanel", {290, 110, 700, 500}, "town_exchange_title");
    const engine::Ref<Townscript> ref(&town);
    struct Offer {
        int code;
        const char* key;
        Color color;
    };
    const Offer offers[] = {{0, "exchange_money", Color::rgb(0x3A, 0x6A, 0xB0)},
                            {1, "exchange_gas", Color::rgb(0x9A, 0x4A, 0x32)},
                            {2, "exchange_traps", Color::rgb(0x5A, 0x5A, 0x7A)},
                            {11, "exchange_video", Color::rgb(0x3A, 0x8A, 0x4A)}};
    for (int k = 0; k < 4; ++k) {
        const Offer& o = offers[k];
        engine::Button& b = TownUi::button(box, "Exchange" + std::to_string(o.code),
                                           {40, 80 + static_cast<float>(k) * 82, 620, 66}, o.key, o.color, 24);
        const int code = o.code;
        b.bind("Townscript.AddSomeBonus(" + std::to_string(code) + ")", [ref, code] {
            if (Townscript* t = ref.get()) t->AddSomeBonus(code);
        });
    }
    engine::Label& notice = TownUi::text(box, "VideoNotice", {40, 408, 620, 30}, "town_no_video",
                                         TownUi::style(20, Color::rgb(0xFF, 0x8A, 0x7A)));
    notice.gameObject().setActive(false);
    town.VideoNotice = &notice;
    TownUi::icon(box, "GasIcon", {40, 446, 36, 36}, TownArt::kGas);
    TownUi::text(box, "GasCaption", {82, 446, 200, 36}, "town_gas_held",
                 TownUi::style(20, TownUi::kQuiet, TextAlign::Left));
    town.gasfr =
        &TownUi::value(box, "gasfr", {282, 446, 120, 36}, TownUi::style(24, Color::white(), TextAlign::Left, true));
    return TownUi::coverOf(box);
}

using PanelBuilder = void (*)(const TownPanel&);

GameObject& townPanel(GameObject& root, Townscript& town, const std::string& name, const std::string& titleKey,
                      PanelBuilder build) {
    const Rect area{80, 76, 1120, 600};
    GameObject& box = TownUi::modal(root, name, area, titleKey);
    GameObject& cover = TownUi::coverOf(box);
    const engine::Ref<Townscript> ref(&town);
    build(TownPanel{root.world(), box, area, cover, town, [ref] {
                        if (Townscript* t = ref.get()) t->RefreshLabels();
                    }});
    return cover;
}

void sounds(GameObject& hub, Townscript& town) {
    TownSounds::registerAll();
    auto source = [&](const char* name, const char* clip) {
        auto& s = hub.world().createObject(name, &hub).addComponent<engine::AudioSource>();
        s.clip = clip;
        return &s;
    };
    town.shtrix = source("shtrix", TownSounds::kMark);
    town.lastik = source("lastik", TownSounds::kUnmark);
    town.searchSound = source("searchSound", TownSounds::kSearch);
    town.purchaseSound = source("purchaseSound", TownSounds::kPurchase);
    town.coinsSound = source("coinsSound", TownSounds::kCoins);
}

}  // namespace

int houseCount(int town) {
    return kHouses[static_cast<size_t>(std::clamp(town, 0, 5))];
}

void buildTownScene(engine::World& world) {
    TownArt::registerImages();
    scenes::art::BattleArt::registerAll();
    scenes::TrapArt::registerArt();

    int location = 0;
    auto* progress = Corvane::Core::Progress::ProcessingProgress::Single.get();
    if (progress && progress->isLoaded() && progress->Location() >= 0 && progress->Location() < Townscript::kTowns)
        location = progress->Location();

    GameObject& root = UiFactory::canvas(world, "TownCanvas").gameObject();
    GameObject& hub = world.createObject("Townscript", &root);
    Townscript& town = hub.addComponent<Townscript>();
    town.PriceBarricadeHp = kPrice;
    sounds(hub, town);

    for (int t = 0; t < Townscript::kTowns; ++t)
        town.Screen[static_cast<size_t>(t)] = &townScreen(root, town, t, t == location);

    Frames frames;
    // The panels are built after the bars so that they lie in front; the entries need them.
    GameObject& column = world.createObject("Column", &root);
    GameObject& bottom = world.createObject("Bottom", &root);
    GameObject& maps = buildLevelMapPanel(root, town, location);
    town.ScreenMaps = &maps;
    topBar(root, town, location);
    frames.planner = &townPanel(root, town, "PlannerPanel", "town_planner", buildPlannerPanel);
    frames.shop = &townPanel(root, town, "WeaponShopPanel", "town_weapon_shop", buildWeaponShopPanel);
    frames.barricade = &townPanel(root, town, "BarricadePanel", "town_barricade", buildBarricadePanel);
    frames.loadout = &townPanel(root, town, "LoadoutPanel", "town_loadout", buildLoadoutPanel);
    frames.exchange = &exchangePanel(root, town);
    searchResult(root, town);
    leftColumn(column, town, frames);
    bottomBar(bottom, town);
}

}  // namespace scenes::town
