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
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/progress/SlashList.h"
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

// A caption, the bar and its value as a number.
engine::Slider& statBar(engine::GameObject& parent, const std::string& name, const std::string& key, Rect r, float top,
                        Color fill) {
    kit::text(parent, name + "Caption", {r.x, r.y, 190, r.h}, key, P::left(TextRole::Body, Look::kMuted));
    engine::Slider& bar =
        engine::UiFactory::bar(parent, name, {r.x + 196, r.y + 9, r.w - 196 - 90, r.h - 18}, 0, top, 0);
    bar.fillColor = fill;
    engine::Label& number = kit::label(parent, name + "Value", {r.x + r.w - 84, r.y, 84, r.h}, "",
                                       Look::style(TextRole::Body, Look::kText, TextAlign::Right));
    P::live(number.gameObject(),
            [bar = engine::Ref<engine::Slider>(&bar), number = engine::Ref<engine::Label>(&number)] {
                engine::Slider* b = bar.get();
                engine::Label* n = number.get();
                if (b && n) n->setText(engine::UiControl::formatValue(std::round(b->value() * 10) / 10));
            });
    return bar;
}

// A purchase control: its caption on the left, the price on the right in the currency's colour.
engine::Button& priceButton(engine::GameObject& parent, const std::string& name, Rect r, const std::string& key,
                            Color face, const std::string& priceName, Color priceColor, engine::Label*& price) {
    engine::Button& b = kit::button(parent, name, r, key, face, 24);
    if (engine::Label* caption = b.label()) {
        caption->rect = {16, 0, r.w * 0.58f, r.h};
        caption->style.align = TextAlign::Left;
    }
    engine::TextStyle s = Look::caption(28);
    s.color = priceColor;
    s.align = TextAlign::Right;
    price = &kit::label(b.gameObject(), priceName, {r.w * 0.58f, 0, r.w * 0.42f - 18, r.h}, "", s);
    return b;
}

}  // namespace

Upgrade_weapon& buildWeaponShopPanel(engine::World& /*world*/, engine::GameObject& frame) {
    art::WeaponArt::registerImages();
    const engine::Vec2 size{1140, 540};
    engine::GameObject& sheet = P::sheet(frame, size);
    auto& shop = sheet.addComponent<Upgrade_weapon>();
    for (int w = 0; w < Upgrade_weapon::kWeapons; ++w)
        shop.c1[static_cast<std::size_t>(w)] = art::WeaponArt::iconName(w);
    const engine::Ref<Upgrade_weapon> shopRef(&shop);

    // The selectors: two columns of weapon icons; owned weapons stand out, the one on show is lit.
    const Rect list{0, 0, 300, size.y};
    engine::Image& listBack = kit::plate(sheet, "Selectors", list, P::kInset, 16);
    const std::vector<Rect> cells =
        engine::Layout::grid({0, 0, list.w, list.h - 80}, {136, 68}, Upgrade_weapon::kWeapons, 2, {10, 8});
    std::vector<engine::Ref<engine::Button>> selectors;
    for (int w = 0; w < Upgrade_weapon::kWeapons; ++w) {
        engine::Button& s = kit::button(listBack.gameObject(), "weapon_" + std::to_string(w),
                                        cells[static_cast<std::size_t>(w)], "", P::kTile);
        kit::picture(s.gameObject(), "Icon", {6, 4, 124, 60}, art::WeaponArt::iconName(w));
        engine::bind<&Upgrade_weapon::Upload_data>(s, shop, w);
        engine::bind<&Upgrade_weapon::AmmoWIbor>(s, shop, w);
        selectors.emplace_back(&s);
    }
    P::live(listBack.gameObject(), [shopRef, selectors] {
        Upgrade_weapon* s = shopRef.get();
        ProcessingProgress* progress = ProcessingProgress::Single.get();
        if (!s || !progress || !progress->isLoaded()) return;
        const std::vector<int32_t> owned = Helpers::readSlashInts(progress->Weapon(), Upgrade_weapon::kWeapons, 0);
        for (std::size_t w = 0; w < selectors.size(); ++w)
            if (engine::Button* b = selectors[w].get())
                b->color =
                    static_cast<int>(w) == s->choseweapon ? Look::kEmber : (owned[w] == 1 ? P::kTile : P::kTileDim);
    });
    engine::Button& undo = kit::button(listBack.gameObject(), "RestartData", {12, list.h - 72, list.w - 24, 60},
                                       "town_undo", Look::kSteel, 24);
    engine::bind<&Upgrade_weapon::RestartData>(undo, shop);

    // The weapon on show: name and level, picture, what is held.
    const float cx = list.w + 28;
    const float cw = size.x - cx;
    shop.nameweapon =
        &kit::label(sheet, "nameweapon", {cx, 0, cw - 160, 44}, "", P::left(TextRole::Heading, Look::kTitle));
    engine::Label& level = kit::label(sheet, "Level", {size.x - 160, 4, 160, 40}, "",
                                      Look::style(TextRole::Body, Look::kMuted, TextAlign::Right));
    P::live(level.gameObject(), [shopRef, ref = engine::Ref<engine::Label>(&level)] {
        Upgrade_weapon* s = shopRef.get();
        engine::Label* l = ref.get();
        if (!s || !l) return;
        const auto w = static_cast<std::size_t>(s->choseweapon);
        l->setText(s->w1[w] == 1 ? "Lv " + std::to_string(s->upgrade[w]) : "");
    });
    const Rect stage{cx, 54, 400, 210};
    engine::Image& iconBack = kit::plate(sheet, "IconBack", stage, P::kInset, 16);
    shop.icon = &kit::picture(iconBack.gameObject(), "icon", {16, 16, stage.w - 32, stage.h - 32}, "");

    const float bx = stage.x + stage.w + 24;
    const float bw = size.x - bx;
    kit::text(sheet, "TicketsCaption", {bx, 54, bw / 2, 22}, "shop_tickets", P::left(TextRole::Caption, Look::kMuted));
    shop.buy_ticket =
        &kit::label(sheet, "buy_ticket", {bx, 76, bw / 2, 40}, "", P::left(TextRole::Number, Look::kTicket));
    kit::text(sheet, "MoneyCaption", {bx + bw / 2, 54, bw / 2, 22}, "shop_money",
              P::left(TextRole::Caption, Look::kMuted));
    shop.money = &kit::label(sheet, "money", {bx + bw / 2, 76, bw / 2, 40}, "", P::left(TextRole::Number, Look::kGold));
    kit::text(sheet, "CartridgesCaption", {bx, 126, bw, 22}, "shop_cartridges",
              P::left(TextRole::Caption, Look::kMuted));
    shop.countammo = &kit::label(sheet, "countammo", {bx, 148, bw, 40}, "", P::left(TextRole::Number, Look::kText));

    // Buy (not owned) or upgrade and ammunition (owned), each with its price.
    engine::Label* price = nullptr;
    engine::Button& buy = priceButton(sheet, "button_buy", {bx, 204, bw, 60}, "shop_buy", Look::kBonus, "price_ticket",
                                      Look::kTicket, price);
    shop.price_ticket = price;
    engine::bind<&Upgrade_weapon::ByuWeapon>(buy, shop);
    shop.button_buy = &buy;
    engine::Button& up = priceButton(sheet, "button_upgrade", {bx, 204, bw, 60}, "shop_upgrade", Look::kBonus,
                                     "upgradeprice", Look::kGold, price);
    shop.upgradeprice = price;
    engine::bind<&Upgrade_weapon::UpgradeGun>(up, shop);
    shop.button_upgrade = &up;
    engine::Button& ammo = priceButton(sheet, "button_ammo", {bx, 276, bw, 60}, "shop_ammo", Look::kAction, "ammoprice",
                                       Look::kGold, price);
    shop.ammoprice = price;
    engine::bind<&Upgrade_weapon::BuyAmmo>(ammo, shop);
    shop.button_ammo = &ammo;

    // The three bars.
    const float barsY = 346;
    shop.damage =
        &statBar(sheet, "damage", "shop_damage", {cx, barsY, cw, 40}, kDamageTop, Color::rgb(0xD8, 0x3A, 0x32));
    shop.firerate = &statBar(sheet, "firerate", "shop_firerate", {cx, barsY + 46, cw, 40}, kFireRateTop,
                             Color::rgb(0xF2, 0xB8, 0x28));
    shop.magaz =
        &statBar(sheet, "magaz", "shop_magazine", {cx, barsY + 92, cw, 40}, kMagazineTop, Color::rgb(0x4A, 0xA8, 0xE0));

    engine::Button& close =
        kit::button(sheet, "SaveData", {size.x - 280, size.y - 56, 280, 56}, "town_save_close", Look::kAction, 24);
    bindSaveAndClose<&Upgrade_weapon::SaveData>(close, frame, shop);
    return shop;
}

}  // namespace scenes::town
