/*
 * Lays out the weapon shop on a sheet and wires it to an Upgrade_weapon component on that same
 * sheet. The component is the shared state: presses go to its methods, it receives pointers to the
 * labels, bars and buttons it works with, and live callbacks read its chosen weapon back to colour
 * the selectors and write the level. The widgets therefore have to be created before their
 * addresses are stored in it, while the callbacks hold Refs and check them before use.
 */
#include "scenes/town/WeaponShopPanel.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/Weapon.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/progress/SlashList.h"
#include "game/localization/StringTableService.h"
#include "game/town/Upgrade_weapon.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/town/TownPanelParts.h"

namespace scenes::town {

using engine::Color;
using engine::Rect;
using engine::TextAlign;
using P = TownPanelParts;
using Corvane::Core::Progress::ProcessingProgress;

namespace {

// Bar ranges: room for the strongest weapon well upgraded.
constexpr float kDamageTop = 320;
constexpr float kFireRateTop = 8;
constexpr float kMagazineTop = 32;

// A caption with the value as a number on its right, and the bar under it.
engine::Slider& statBar(engine::GameObject& parent, const std::string& name, const std::string& key, Rect r, float top,
                        Color fill) {
    // The caption leaves 90 at the right for the number, and the bar starts 26 below the top, so
    // caption and bar together take 46 in height.
    kit::text(parent, name + "Caption", {r.x, r.y, r.w - 90, 24}, key, P::left(TextRole::Caption, Look::kMuted));
    engine::Label& number = kit::label(parent, name + "Value", {r.x + r.w - 90, r.y, 90, 24}, "",
                                       Look::style(TextRole::Caption, Look::kText, TextAlign::Right));
    engine::Slider& bar = engine::UiFactory::bar(parent, name, {r.x, r.y + 26, r.w, 20}, 0, top, 0);
    bar.fillColor = fill;
    // The number is derived from the bar's own value, so code that changes the bar has no second
    // label to keep in step. Both are held as Refs because the callback outlives this function.
    P::live(number.gameObject(),
            [bar = engine::Ref<engine::Slider>(&bar), number = engine::Ref<engine::Label>(&number)] {
                engine::Slider* b = bar.get();
                engine::Label* n = number.get();
                // Rounds to one decimal place before formatting: 12.34 becomes 123.4, then 123,
                // then 12.3.
                if (b && n) n->setText(engine::UiControl::formatValue(std::round(b->value() * 10) / 10));
            });
    return bar;
}

// A purchase control: its caption on the left, the price on the right in the currency's colour.
engine::Button& priceButton(engine::GameObject& parent, const std::string& name, Rect r, const std::string& key,
                            Color face, const std::string& priceName, Color priceColor, engine::Label*& price) {
    engine::Button& b = kit::button(parent, name, r, key, face, 24);
    if (engine::Label* caption = b.label()) {
        // The split is 58 to 42: on a button 366 wide the caption starts at 16 and is about 212
        // wide, while the price starts at about 212 and ends at 348, 18 short of the right edge.
        caption->rect = {16, 0, r.w * 0.58f, r.h};
        caption->style.align = TextAlign::Left;
    }
    engine::TextStyle s = Look::caption(28);
    s.color = priceColor;
    s.align = TextAlign::Right;
    // The price label is a child of the button, so it moves and hides with it. The caller gets it
    // through the reference parameter, since the return value is the button.
    price = &kit::label(b.gameObject(), priceName, {r.w * 0.58f, 0, r.w * 0.42f - 18, r.h}, "", s);
    return b;
}

// A caption over a number.
engine::Label& held(engine::GameObject& parent, const std::string& name, const std::string& key, Rect r, Color color) {
    kit::text(parent, name + "Caption", {r.x, r.y, r.w, 22}, key, P::left(TextRole::Caption, Look::kMuted));
    return kit::label(parent, name, {r.x, r.y + 22, r.w, 40}, "", P::left(TextRole::Number, color));
}

}  // namespace

void buildWeaponShopPanel(const TownPanel& panel) {
    // The icon names handed to the shop and the selectors below refer to images registered here.
    art::WeaponArt::registerImages();
    const engine::Vec2 size{1060, 500};
    engine::GameObject& sheet = P::sheet(panel, size);
    auto& shop = sheet.addComponent<Upgrade_weapon>();
    for (int w = 0; w < Upgrade_weapon::kWeapons; ++w) {
        shop.c1[static_cast<std::size_t>(w)] = art::WeaponArt::iconName(w);
        // The fire-rate bar shows what the fight's weapon fires (the pump shotgun was sped up
        // for the fight), so the shop never promises another rate than the lanes deliver.
        shop.info2[static_cast<std::size_t>(w)] = Weapon::Base(w).fireRate;
    }
    // For the live callbacks, which run after this function has returned and test the Ref for
    // null. The raw pointers stored in the shop point to widgets under the sheet that carries it.
    const engine::Ref<Upgrade_weapon> shopRef(&shop);

    // The selectors: two columns of weapon icons; owned weapons stand out, the one on show is lit.
    const Rect list{0, 0, 280, size.y};
    engine::Image& listBack = kit::plate(sheet, "Selectors", list, P::kInset, 16);
    // The grid leaves 64 at the bottom for the undo button. Eleven weapons in two columns make six
    // rows, 6 * 62 + 5 * 8 = 412 high, which fits the 436 available.
    const std::vector<Rect> cells =
        engine::Layout::grid({0, 0, list.w, list.h - 64}, {124, 62}, Upgrade_weapon::kWeapons, 2, {10, 8});
    std::vector<engine::Ref<engine::Button>> selectors;
    for (int w = 0; w < Upgrade_weapon::kWeapons; ++w) {
        engine::Button& s = kit::button(listBack.gameObject(), "weapon_" + std::to_string(w),
                                        cells[static_cast<std::size_t>(w)], "", P::kTile);
        kit::picture(s.gameObject(), "Icon", {6, 4, 112, 54}, art::WeaponArt::iconName(w));
        // One press has two handlers, both bound with this selector's index, so they act on the
        // same weapon.
        engine::bind<&Upgrade_weapon::Upload_data>(s, shop, w);
        engine::bind<&Upgrade_weapon::AmmoWIbor>(s, shop, w);
        selectors.emplace_back(&s);
    }
    P::live(listBack.gameObject(), [shopRef, selectors] {
        Upgrade_weapon* s = shopRef.get();
        ProcessingProgress* progress = ProcessingProgress::Single.get();
        // Until progress is loaded the selectors keep the colour they have.
        if (!s || !progress || !progress->isLoaded()) return;
        const std::vector<int32_t> owned = Helpers::readSlashInts(progress->Weapon(), Upgrade_weapon::kWeapons, 0);
        // The chosen weapon takes the lit colour whether owned or not; otherwise 1 in the owned
        // list gives the normal tile and another value the dim one. The list must hold an entry
        // for each selector, as the index is not checked here.
        for (std::size_t w = 0; w < selectors.size(); ++w)
            if (engine::Button* b = selectors[w].get())
                b->color =
                    static_cast<int>(w) == s->choseweapon ? Look::kEmber : (owned[w] == 1 ? P::kTile : P::kTileDim);
    });
    engine::Button& undo = kit::button(listBack.gameObject(), "RestartData", {12, list.h - 62, list.w - 24, 52},
                                       "town_undo", Look::kSteel, 22);
    engine::bind<&Upgrade_weapon::RestartData>(undo, shop);

    // The weapon on show: name and level, picture, and its bars beside it.
    const float cx = list.w + 24;
    // With the list 280 wide, cx is 304 and cw is 756; the stat bars further down start at 692 and
    // are 368 wide.
    const float cw = size.x - cx;
    shop.nameweapon =
        &kit::label(sheet, "nameweapon", {cx, 0, cw - 160, 44}, "", P::left(TextRole::Heading, Look::kTitle));
    engine::Label& level = kit::label(sheet, "Level", {size.x - 160, 4, 160, 40}, "",
                                      Look::style(TextRole::Body, Look::kMuted, TextAlign::Right));
    P::live(level.gameObject(), [shopRef, ref = engine::Ref<engine::Label>(&level)] {
        Upgrade_weapon* s = shopRef.get();
        engine::Label* l = ref.get();
        if (!s || !l) return;
        // choseweapon indexes both w1 and upgrade, so it must stay within the weapon range. The
        // level is written only where w1 holds 1.
        const auto w = static_cast<std::size_t>(s->choseweapon);
        const std::string caption =
            Project::Core::Localization::StringTableService::instance().text("Ui", "shop_level");
        l->setText(s->w1[w] == 1 ? caption + " " + std::to_string(s->upgrade[w]) : "");
    });
    const Rect stage{cx, 52, 360, 190};
    engine::Image& iconBack = kit::plate(sheet, "IconBack", stage, P::kInset, 16);
    shop.icon = &kit::picture(iconBack.gameObject(), "icon", {16, 16, stage.w - 32, stage.h - 32}, "");
    const float bx = stage.x + stage.w + 28;
    const float bw = size.x - bx;
    shop.damage = &statBar(sheet, "damage", "shop_damage", {bx, 56, bw, 48}, kDamageTop, Color::rgb(0xD8, 0x3A, 0x32));
    shop.firerate =
        &statBar(sheet, "firerate", "shop_firerate", {bx, 120, bw, 48}, kFireRateTop, Color::rgb(0xF2, 0xB8, 0x28));
    shop.magaz =
        &statBar(sheet, "magaz", "shop_magazine", {bx, 184, bw, 48}, kMagazineTop, Color::rgb(0x4A, 0xA8, 0xE0));

    // What is held: tickets, money, cartridges of the weapon on show.
    const float third = cw / 3;
    shop.buy_ticket = &held(sheet, "buy_ticket", "shop_tickets", {cx, 262, third, 62}, Look::kTicket);
    shop.money = &held(sheet, "money", "shop_money", {cx + third, 262, third, 62}, Look::kGold);
    shop.countammo = &held(sheet, "countammo", "shop_cartridges", {cx + 2 * third, 262, third, 62}, Look::kText);

    // Buy (not owned) or upgrade and ammunition (owned), each with its price.
    const float half = (cw - 24) / 2;
    // One variable serves three calls, each overwriting it, so the result has to be copied into
    // the shop before the next priceButton call.
    engine::Label* price = nullptr;
    engine::Button& buy = priceButton(sheet, "button_buy", {cx, 346, half, 64}, "shop_buy", Look::kBonus,
                                      "price_ticket", Look::kTicket, price);
    shop.price_ticket = price;
    engine::bind<&Upgrade_weapon::ByuWeapon>(buy, shop);
    shop.button_buy = &buy;
    // Takes the same rectangle as the buy button, so only one of the two should be visible at a
    // time; the shop holds pointers to both.
    engine::Button& up = priceButton(sheet, "button_upgrade", {cx, 346, half, 64}, "shop_upgrade", Look::kBonus,
                                     "upgradeprice", Look::kGold, price);
    shop.upgradeprice = price;
    engine::bind<&Upgrade_weapon::UpgradeGun>(up, shop);
    shop.button_upgrade = &up;
    engine::Button& ammo = priceButton(sheet, "button_ammo", {cx + half + 24, 346, half, 64}, "shop_ammo",
                                       Look::kAction, "ammoprice", Look::kGold, price);
    shop.ammoprice = price;
    engine::bind<&Upgrade_weapon::BuyAmmo>(ammo, shop);
    shop.button_ammo = &ammo;

    engine::Button& close =
        kit::button(sheet, "SaveData", {size.x - 280, size.y - 56, 280, 56}, "town_save_close", Look::kAction, 24);
    // Bound through the panel helper instead of engine::bind because closing needs the panel as
    // well as the shop.
    bindSaveAndClose<&Upgrade_weapon::SaveData>(close, panel, shop);
}

}  // namespace scenes::town
