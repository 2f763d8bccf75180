/*
 * Builds the whole town scene around one Townscript component, the hub. The hub is created first,
 * and the builders then store their labels, buttons and sounds in its fields and bind presses to
 * its methods. All town screens are built, but only the current town's is shown, with the bars,
 * the level map and the modal panels over it. Sibling order decides what lies in front, so the
 * column and bottom bar get empty holders early and are filled once the panels their entries open
 * exist. Handlers written as lambdas reach the hub through a Ref and do nothing once it is gone.
 */
#include "scenes/town/TownScene.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFactory.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/localization/LocaleDropdown.h"
#include "game/town/HouseMark.h"
#include "game/town/Townscript.h"
#include "scenes/art/BattleArt.h"
#include "scenes/art/TownArt.h"
#include "scenes/art/TrapArt.h"
#include "scenes/audio/TownSounds.h"
#include "scenes/kit/Kit.h"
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

// A label for a value the game writes (no string table holds it).
constexpr int kPrice = 100;  // money per hit-point step
// Houses per town, indexed by town number. Both the slot layout and houseCount read this table, so
// the count given out matches the buttons built. A value can't exceed the 18 plots.
constexpr std::array<int, 6> kHouses = {10, 11, 12, 13, 12, 13};
constexpr float kHouseW = TownArt::kHouseWidth, kHouseH = TownArt::kHouseHeight;
// Left edges of the plots, 176 apart. The first is at 222, so even a house shifted 12 to the left
// starts at 210, clear of the 206-unit entry column.
constexpr std::array<float, 6> kColumns = {222, 398, 574, 750, 926, 1102};

// The house slots of a town in reading order: three streets of six plots, of which each
// town builds on its own choice of 10 to 13.
std::vector<Rect> houseSlots(int town) {
    // Plot p stands in street p / 6 and column p % 6, so plot 7 is the second plot of the second
    // street.
    std::vector<int> plots(18);
    for (int i = 0; i < 18; ++i) plots[static_cast<size_t>(i)] = i;
    // Leave out the plots that this town keeps empty, by a fixed stride per town.
    const int empty = 18 - kHouses[static_cast<size_t>(town)];
    std::vector<int> skipped;
    for (int k = 0; skipped.size() < static_cast<size_t>(empty); ++k) {
        // The stride 7 shares no factor with 18, so the sequence visits all plots before it
        // repeats and the loop is sure to end. Town 0 needs 8 empty plots and skips 3, 10, 17, 6,
        // 13, 2, 9 and 16, which leaves 10 houses.
        const int plot = (town * 5 + 3 + k * 7) % 18;
        if (std::find(skipped.begin(), skipped.end(), plot) == skipped.end()) skipped.push_back(plot);
    }
    std::vector<Rect> out;
    for (int p : plots) {
        if (std::find(skipped.begin(), skipped.end(), p) != skipped.end()) continue;
        const float street = TownArt::kStreets[p / 6];
        // A fixed shift from -12 to 11 that breaks up the straight columns. It depends only on
        // plot and town, so a house stays in place between visits: plot 7 of town 1 gives 270 % 24
        // - 12 = -6.
        const float jitter = static_cast<float>((p * 37 + town * 11) % 24) - 12;
        // The house's bottom edge lies 12 units below the street's line. The position in this list
        // becomes the house's number, so changing the order renumbers the houses.
        out.push_back({kColumns[static_cast<size_t>(p % 6)] + jitter, street + 12 - kHouseH, kHouseW, kHouseH});
    }
    return out;
}

// Creates a named child object with a component T and places it; T must have a `rect` member.
template <class T>
T& element(GameObject& parent, const std::string& name, Rect r) {
    T& t = parent.world().createObject(name, &parent).addComponent<T>();
    t.rect = r;
    return t;
}

// Builds one house as a button named by its number i, with its mark, badge and hours tag as
// children. Coordinates of the children are relative to the house's own rect.
void house(GameObject& screen, Townscript& town, int townNumber, int i, Rect r) {
    engine::Button& b = UiFactory::button(screen, std::to_string(i), r, "", Color::white(), 18);
    // The picture follows from house and town alone, so it is the same on every build. House 4 of
    // town 2 takes kind (20 + 4 + 1) % kHouseKinds.
    b.image = TownArt::house((i * 5 + townNumber * 2 + i / 3) % TownArt::kHouseKinds);
    // Each town's light falls on its houses.
    constexpr std::array<Color, 6> kLight = {Color::rgb(0xE8, 0xEA, 0xF4), Color::rgb(0xFF, 0xF2, 0xDC),
                                             Color::rgb(0xF4, 0xFF, 0xF0), Color::rgb(0xFF, 0xE4, 0xD2),
                                             Color::rgb(0xE4, 0xE2, 0xEC), Color::rgb(0xD8, 0xCC, 0xD8)};
    b.color = kLight[static_cast<size_t>(townNumber)];
    b.pressedTint = Color::rgb(0xD8, 0xD0, 0xB8);
    const engine::Ref<Townscript> townRef(&town);
    const engine::Ref<engine::Button> self(&b);
    // The hub's method takes the pressed button itself, so the handler keeps a Ref to the button
    // as well and checks both before the call.
    b.bind("Townscript.Buttonclicer", [townRef, self] {
        if (townRef.get() && self.get()) townRef->Buttonclicer(*self);
    });
    GameObject& o = b.gameObject();
    const Rect markRect = Rect::centered({r.w / 2, r.h / 2 + 16}, 64, 64);
    // The name comes from HouseMark, so the child is created under the same name that class
    // declares.
    engine::Image& mark = kit::picture(o, ::town::HouseMark::kMarkName, markRect, TownArt::kMark);
    mark.color = ::town::HouseMark::kFreeColour;
    // Shares the mark's centre and is 10 units smaller, which leaves a 5-unit border of the mark
    // around it.
    element<HouseBadge>(o, "Badge", Rect::centered({r.w / 2, r.h / 2 + 16}, 54, 54));
    // The hours this house takes, on a tag at its top right.
    engine::Image& tag = UiFactory::panel(o, "HoursTag", {r.w - 64, 0, 62, 30}, Color::rgb(0x12, 0x14, 0x1A, 0xD8), 12);
    // The tag takes no presses, so one that lands on it still reaches the house.
    tag.raycastTarget = false;
    kit::picture(o, "HoursIcon", {r.w - 60, 4, 22, 22}, TownArt::kClock);
    TownUi::valueLabel(o, "Hours", {r.w - 36, 0, 30, 30}, TownUi::style(20, Color::white(), TextAlign::Center, true));
}

// Builds the backdrop of town t and puts its houses on it, numbered in slot order. Visibility is
// set last, on the screen's object, and so covers its houses too.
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

// Makes one value display of the top bar: a rounded plate, an icon and the label that is returned.
// The plate is named with the suffix "Chip", while the label carries the plain name.
engine::Label& chip(GameObject& bar, const std::string& name, float x, float w, const std::string& icon) {
    engine::Image& back = UiFactory::panel(bar, name + "Chip", {x, 10, w, 44}, Color::rgb(0x0A, 0x0C, 0x10, 0xB0), 22);
    back.raycastTarget = false;
    kit::picture(back.gameObject(), "Icon", {4, 4, 36, 36}, icon);
    // Starts right of the icon and ends 8 units before the plate's right edge: a 150-unit chip has
    // 98 units for its value.
    return TownUi::valueLabel(back.gameObject(), name, {44, 0, w - 52, 44},
                              TownUi::style(24, Color::white(), TextAlign::Left, true));
}

void topBar(GameObject& root, Townscript& town, int location) {
    engine::Image& bar = UiFactory::panel(root, "TopBar", {0, 0, 1280, 64}, TownUi::kBar, 0);
    GameObject& b = bar.gameObject();
    const engine::Ref<Townscript> ref(&town);
    engine::bind<&Townscript::BackToWorld>(
        kit::button(b, "BackToWorld", {8, 8, 168, 48}, "town_world_map", TownUi::kEntry, 20), town);
    kit::text(b, "TownName", {186, 0, 240, 64}, "town_name_" + std::to_string(location),
              TownUi::style(28, TownUi::kGold, TextAlign::Left, true));
    // Chips stand 8 units apart: this one covers 420 to 570 and the next starts at 578. Widening
    // one means moving those after it; the last ends at 1072, before the dropdown at 1090.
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

// Carries the panels from their builders to the left column. The pointers do not own the panels,
// and all five must be set before leftColumn, which dereferences them without a check.
struct Frames {
    engine::Panel* planner = nullptr;
    engine::Panel* shop = nullptr;
    engine::Panel* barricade = nullptr;
    engine::Panel* loadout = nullptr;
    engine::Panel* exchange = nullptr;
};

// An entry of the left column: opens its panel and, while the tutorial points at it, reports
// the tutorial step (a press elsewhere must not move the tutorial on).
void entry(GameObject& column, Townscript& town, const std::string& name, float y, const std::string& key,
           engine::Panel& panel) {
    engine::Button& b = kit::button(column, name, {10, y, 186, 62}, key, TownUi::kEntry, 21);
    const engine::Ref<Townscript> ref(&town);
    // Built from the panel's binding name, for example "PlannerPanel.Open", the same form in which
    // the open control is bound. Renaming a panel therefore also changes what the tutorial has to
    // point at.
    const std::string target = panel.bindingName + ".Open";
    // Bound before the opening action, so the tutorial's target is compared before the panel
    // opens.
    b.bind("Townscript.TutorialSuccessStep", [ref, target] {
        if (Townscript* t = ref.get(); t && scenes::tutorial::TownTutorial::pointsAt(target)) t->TutorialSuccessStep();
    });
    kit::bindOpen(b, panel);
}

void leftColumn(GameObject& root, Townscript& town, const Frames& f) {
    engine::Image& column = kit::plate(root, "Entries", {0, 64, 206, 564}, Color::rgb(0x14, 0x18, 0x20, 0xB0), 0);
    GameObject& c = column.gameObject();
    // The four entries are 62 high at a step of 74, which leaves 12 units between them. The last
    // ends at 300 and the exchange stands apart at 340.
    entry(c, town, "PlannerEntry", 16, "town_planner", *f.planner);
    entry(c, town, "WeaponShopEntry", 90, "town_weapon_shop", *f.shop);
    entry(c, town, "BarricadeEntry", 164, "town_barricade", *f.barricade);
    entry(c, town, "LoadoutEntry", 238, "town_loadout", *f.loadout);
    // Bound to opening its panel only; unlike the entries above, it reports no tutorial step.
    engine::Button& exchange = kit::button(c, "ExchangeEntry", {10, 340, 186, 62}, "town_exchange", TownUi::kGold, 21);
    // The gold button needs a dark caption to stay readable. A button may have no label, hence the
    // check.
    if (engine::Label* caption = exchange.label()) caption->style.color = Color::rgb(0x2A, 0x1E, 0x0A);
    kit::bindOpen(exchange, *f.exchange);
}

void bottomBar(GameObject& root, Townscript& town) {
    engine::Image& bar = UiFactory::panel(root, "BottomBar", {0, 628, 1280, 92}, TownUi::kBar, 0);
    GameObject& b = bar.gameObject();
    const engine::Ref<Townscript> ref(&town);
    kit::picture(b, "HoursIcon", {14, 16, 52, 52}, TownArt::kClock);
    // The hub receives a pointer to each value label here; the captions beside them come from text
    // keys and are not handed over.
    town.ui = &TownUi::valueLabel(b, "ui", {70, 6, 60, 50}, TownUi::style(40, Color::white(), TextAlign::Left, true));
    kit::text(b, "HoursCaption", {70, 54, 150, 26}, "town_hours_left",
              TownUi::style(17, TownUi::kQuiet, TextAlign::Left));

    engine::Button& search =
        kit::button(b, "SearchButton", {214, 16, 172, 62}, "town_search", Color::rgb(0x3A, 0x8A, 0x4A), 26);
    engine::bind<&Townscript::Search>(search, town);
    town.SearchButton = &search;

    // The hit-point purchase: steps down and up, their hit points and price, and the buy.
    kit::text(b, "RepairCaption", {410, 4, 360, 24}, "town_repair", TownUi::style(18, TownUi::kQuiet, TextAlign::Left));
    // The minus and plus signs are passed as plain text, whereas the kit's buttons are given a
    // text key.
    engine::Button& down = UiFactory::button(b, "DownHpButton", {410, 30, 52, 52}, "-", TownUi::kEntry, 34);
    engine::bind<&Townscript::Down>(down, town);
    town.ui1 =
        &TownUi::valueLabel(b, "ui1", {464, 30, 44, 52}, TownUi::style(30, Color::white(), TextAlign::Center, true));
    engine::Button& up = UiFactory::button(b, "UpHpButton", {510, 30, 52, 52}, "+", TownUi::kEntry, 34);
    engine::bind<&Townscript::Up>(up, town);
    kit::picture(b, "HpIcon", {572, 38, 36, 36}, TownArt::kShield);
    town.barhpup = &TownUi::valueLabel(b, "barhpup", {610, 30, 60, 52},
                                       TownUi::style(26, Color::rgb(0x8A, 0xE0, 0x8A), TextAlign::Left, true));
    kit::picture(b, "PriceIcon", {672, 38, 36, 36}, TownArt::kCoin);
    town.PriceBarricadeHpText = &TownUi::valueLabel(b, "PriceBarricadeHpText", {710, 30, 80, 52},
                                                    TownUi::style(26, TownUi::kGold, TextAlign::Left, true));
    engine::Button& confirm =
        kit::button(b, "ConfirmUpHpButton", {794, 24, 150, 60}, "town_buy", Color::rgb(0x3A, 0x6A, 0xB0), 24);
    engine::bind<&Townscript::ConfirmUpHp>(confirm, town);
    // The hub holds the three purchase buttons as well as binding them, so it can reach them after
    // the build.
    town.DownHpButton = &down;
    town.UpHpButton = &up;
    town.ConfirmUpHpButton = &confirm;

    engine::Button& fight = kit::button(b, "StartBattle", {1036, 10, 232, 72}, "town_fight", TownUi::kFight, 34);
    engine::bind<&Townscript::StartBattle>(fight, town);
}

// One kind of find: the amount label's object name, its picture and the text key of its caption.
struct Row {
    const char* name;
    const char* icon;
    const char* key;
};

// A cell of the search result: icon, caption and the found amount.
engine::Label& foundCell(GameObject& row, const Row& cell) {
    // The cell's place comes from its row. Two cells of 270 and the gap of 20 fill the modal's 560
    // units exactly, so width and gap must change together.
    engine::Image& back =
        kit::plate(row, std::string(cell.name) + "Cell", {0, 0, 270, 68}, Color::rgb(0x2A, 0x32, 0x42), 12);
    back.raycastTarget = false;
    GameObject& r = back.gameObject();
    kit::picture(r, "Icon", {8, 8, 52, 52}, cell.icon);
    kit::text(r, "Caption", {66, 4, 140, 60}, cell.key, TownUi::style(18, TownUi::kQuiet, TextAlign::Left));
    return TownUi::valueLabel(r, cell.name, {180, 4, 82, 60},
                              TownUi::style(30, Color::white(), TextAlign::Right, true));
}

// Builds the modal that lists what a search brought in. No entry opens it: the hub is given its
// root object instead.
void searchResult(GameObject& root, Townscript& town) {
    kit::ModalSpec layout;
    layout.titleKey = "town_search_result";
    layout.width = 560;
    const kit::Modal m = kit::modal(root, "SearchResult", layout);
    // The order here fixes both the place on screen and the index in labels, so the assignments to
    // the hub below must follow it.
    const Row cells[] = {{"ui_gas", TownArt::kGas, "town_found_gas"},
                         {"zvezdain", scenes::TrapArt::kStar, "town_found_stars"},
                         {"ui_gold", TownArt::kCoin, "town_found_money"},
                         {"trapin", scenes::TrapArt::kBearOpen, "town_found_bear_traps"},
                         {"ui_people", TownArt::kPeople, "town_found_people"},
                         {"minain", scenes::TrapArt::kMine, "town_found_mines"},
                         {"ui_hpbarricad", TownArt::kShield, "town_found_hp"},
                         {"gas_baloonin", scenes::TrapArt::kGas, "town_found_gas_balloons"}};
    engine::Label* labels[8] = {};
    for (int k = 0; k < 4; ++k) {
        engine::LayoutGroup& row = kit::row(*m.body, "Row" + std::to_string(k), 20);
        // Row k takes cells 2k and 2k + 1: row 1 shows ui_gold on the left and trapin on the
        // right.
        labels[2 * k] = &foundCell(row.gameObject(), cells[2 * k]);
        labels[2 * k + 1] = &foundCell(row.gameObject(), cells[2 * k + 1]);
    }
    town.ui_gas = labels[0];
    town.zvezdain = labels[1];
    town.ui_gold = labels[2];
    town.trapin = labels[3];
    town.ui_people = labels[4];
    town.minain = labels[5];
    town.ui_hpbarricad = labels[6];
    town.gas_baloonin = labels[7];
    town.SearchResult = m.root;
}

// Builds the exchange modal: a button per offer, a line for the video notice and the gas held.
// Returns the modal's panel so that the left column can bind its entry to it.
engine::Panel& exchangePanel(GameObject& root, Townscript& town) {
    kit::ModalSpec layout;
    layout.titleKey = "town_exchange_title";
    layout.width = 620;
    const kit::Modal m = kit::modal(root, "ExchangePanel", layout);
    struct Offer {
        int code;
        const char* key;
        Color color;
    };
    // The first number is the code handed to AddSomeBonus, not a position, so the codes may have
    // gaps. It also names the button, as in "Exchange11".
    const Offer offers[] = {{0, "exchange_money", TownUi::kBuy},
                            {1, "exchange_gas", Color::rgb(0x9A, 0x4A, 0x32)},
                            {2, "exchange_traps", Color::rgb(0x5A, 0x5A, 0x7A)},
                            {11, "exchange_video", Look::kBonus}};
    for (const Offer& o : offers) {
        engine::Button& b =
            kit::button(*m.body, "Exchange" + std::to_string(o.code), {0, 0, 620, 64}, o.key, o.color, 24);
        engine::bind<&Townscript::AddSomeBonus>(b, town, o.code);
    }
    // The notice has a room of its own, so the card keeps its size when it shows.
    engine::Image& room = kit::plate(*m.body, "NoticeRoom", {0, 0, 620, 30}, Color::clear(), 0);
    room.raycastTarget = false;
    engine::Label& notice =
        kit::text(room.gameObject(), "VideoNotice", {0, 0, 620, 30}, "town_no_video", TownUi::style(20, Look::kAlarm));
    // Starts hidden; the hub keeps the label's pointer so that it can show the notice.
    notice.gameObject().setActive(false);
    town.VideoNotice = &notice;
    engine::LayoutGroup& gas = kit::row(*m.body, "GasRow", 10);
    kit::picture(gas.gameObject(), "GasIcon", {0, 0, 36, 36}, TownArt::kGas);
    kit::text(gas.gameObject(), "GasCaption", {0, 0, 180, 36}, "town_gas_held",
              TownUi::style(20, TownUi::kQuiet, TextAlign::Left));
    town.gasfr = &TownUi::valueLabel(gas.gameObject(), "gasfr", {0, 0, 120, 36},
                                     TownUi::style(24, Color::white(), TextAlign::Left, true));
    return *m.panel;
}

using PanelBuilder = void (*)(const TownPanel&);

// Makes the modal frame for one planning screen and lets `build` fill its 1060 x 500 room. The
// builder runs inside this call, after the frame exists, so it can rebind the frame's close
// control.
engine::Panel& townPanel(GameObject& root, Townscript& town, const std::string& name, const std::string& titleKey,
                         PanelBuilder build) {
    kit::ModalSpec layout;
    layout.titleKey = titleKey;
    layout.width = 1060;
    layout.padding = 24;
    const kit::Modal m = kit::modal(root, name, layout);
    // The content's room: the panel's builder lays its content out inside it.
    engine::Image& content = kit::plate(*m.body, "Content", {0, 0, 1060, 500}, Color::clear(), 0);
    content.raycastTarget = false;
    const engine::Ref<Townscript> ref(&town);
    // This TownPanel is a temporary that ends with the call. A builder may use it freely while it
    // runs, but handlers that live longer must copy what they need, such as a Ref or `refresh`.
    build(TownPanel{root.world(), content.gameObject(), content.rect, *m.root, town, [ref] {
                        if (Townscript* t = ref.get()) t->RefreshLabels();
                    }});
    return *m.panel;
}

void sounds(GameObject& hub, Townscript& town) {
    TownSounds::registerAll();
    // Adds a child of the hub with an audio source for one clip and returns it. The lambda
    // captures the hub by reference, which is fine because it is used only within this function.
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

// Clamps the town, so a number out of range gets the nearest town's count: 7 is read as town 5 and
// gives 13, and -1 as town 0 and gives 10.
int houseCount(int town) {
    return kHouses[static_cast<size_t>(std::clamp(town, 0, 5))];
}

void buildTownScene(engine::World& world) {
    // The art is registered before anything is built, because the builders refer to pictures by
    // name. The trap art serves the search result's icons.
    TownArt::registerImages();
    scenes::art::BattleArt::registerAll();
    scenes::TrapArt::registerArt();

    int location = 0;
    auto* progress = Corvane::Core::Progress::ProcessingProgress::Single.get();
    // Without a loaded record, or with a location outside the towns, the scene falls back to town
    // 0. The check also protects the tables that are indexed by town.
    if (progress && progress->isLoaded() && progress->Location() >= 0 && progress->Location() < Townscript::kTowns)
        location = progress->Location();

    GameObject& root = UiFactory::canvas(world, "TownCanvas").gameObject();
    GameObject& hub = world.createObject("Townscript", &root);
    Townscript& town = hub.addComponent<Townscript>();
    town.PriceBarricadeHp = kPrice;
    sounds(hub, town);

    // Each town gets its screen, so the hub has an object for every index of Screen; exactly one
    // starts active.
    for (int t = 0; t < Townscript::kTowns; ++t)
        town.Screen[static_cast<size_t>(t)] = &townScreen(root, town, t, t == location);

    Frames frames;
    // The panels are built after the bars so that they lie in front; the entries need them.
    GameObject& column = world.createObject("Column", &root);
    GameObject& bottom = world.createObject("Bottom", &root);
    GameObject& maps = buildLevelMapPanel(root, town, location);
    town.ScreenMaps = &maps;
    // Comes after the level map and before the modal panels, so it lies over the map but under an
    // open modal.
    topBar(root, town, location);
    frames.planner = &townPanel(root, town, "PlannerPanel", "town_planner", buildPlannerPanel);
    frames.shop = &townPanel(root, town, "WeaponShopPanel", "town_weapon_shop", buildWeaponShopPanel);
    frames.barricade = &townPanel(root, town, "BarricadePanel", "town_barricade", buildBarricadePanel);
    frames.loadout = &townPanel(root, town, "LoadoutPanel", "town_loadout", buildLoadoutPanel);
    frames.exchange = &exchangePanel(root, town);
    searchResult(root, town);
    // Must follow the five assignments to frames above, since each entry is bound to a panel taken
    // from there.
    leftColumn(column, town, frames);
    bottomBar(bottom, town);
    // Esc / back with no panel open: back to the world map.
    const engine::Ref<Townscript> ref(&town);
    kit::backKey(hub, "Townscript.BackToWorld", [ref] {
        if (Townscript* t = ref.get()) t->BackToWorld();
    });
}

}  // namespace scenes::town
