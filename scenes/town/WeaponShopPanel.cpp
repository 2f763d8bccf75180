#include "scenes/town/WeaponShopPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/core/progress/SlashList.h"
#include "game/town/TownRecord.h"
#include "game/town/Upgrade_weapon.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/town/TownPanelParts.h"

namespace scenes::town {

using engine::Color;
using engine::Rect;
using engine::TextAlign;
using P = TownPanelParts;

namespace {

// Bar ranges: room for the strongest weapon well upgraded.
constexpr float kDamageTop = 320;
constexpr float kFireRateTop = 8;
constexpr float kMagazineTop = 32;

constexpr Color kOwned = Color::rgb(0x35, 0x3F, 0x50);
constexpr Color kNotOwned = Color::rgb(0x22, 0x27, 0x30);
constexpr Color kOnShow = Color::rgb(0xF2, 0x8C, 0x28);

// A caption, a bar and the bar's value as a number.
engine::Slider& statBar(engine::GameObject& parent, const std::string& name, const std::string& key, Rect r,
                        float top, Color fill) {
    P::text(parent, name + "Caption", {r.x, r.y, 170, r.h}, key, P::style(22, P::kQuiet, false, TextAlign::Left));
    engine::Slider& bar = engine::UiFactory::bar(parent, name, {r.x + 176, r.y + 6, r.w - 176 - 84, r.h - 12}, 0, top, 0);
    bar.fillColor = fill;
    engine::Label& number =
        P::value(parent, name + "Value", {r.x + r.w - 78, r.y, 78, r.h}, P::style(22, Color::white(), true, TextAlign::Right));
    const engine::Ref<engine::Slider> barRef(&bar);
    const engine::Ref<engine::Label> numberRef(&number);
    P::live(number.gameObject(), [barRef, numberRef] {
        engine::Slider* b = barRef.get();
        engine::Label* n = numberRef.get();
        if (b && n) n->setText(engine::UiControl::formatValue(std::round(b->value() * 10) / 10));
    });
    return bar;
}

// A price control: its caption on the left, the price with its currency on the right.
engine::Button& priceButton(engine::GameObject& parent, const std::string& name, Rect r, const std::string& key,
                            Color color, const std::string& priceName, Color priceColor, engine::Label*& price) {
    engine::Button& b = P::button(parent, name, r, key, color, 24);
    if (engine::Label* caption = b.label()) {
        caption->rect = {14, 0, r.w * 0.55f, r.h};
        caption->style.align = TextAlign::Left;
    }
    price = &P::value(b.gameObject(), priceName, {r.w * 0.55f, 0, r.w * 0.45f - 16, r.h},
                      P::style(26, priceColor, true, TextAlign::Right));
    return b;
}

}  // namespace

Upgrade_weapon& buildWeaponShopPanel(engine::World& /*world*/, engine::GameObject& frame) {
    art::WeaponArt::registerImages();
    const engine::Vec2 size = P::room(frame);
    auto& shop = frame.addComponent<Upgrade_weapon>();
    for (int w = 0; w < Upgrade_weapon::kWeapons; ++w) shop.c1[static_cast<std::size_t>(w)] = art::WeaponArt::iconName(w);
    P::title(frame, "shop_title");

    // Tickets and money held, top right.
    P::text(frame, "TicketsCaption", {size.x - 420, 22, 110, 32}, "shop_tickets", P::style(20, P::kQuiet, false, TextAlign::Right));
    shop.buy_ticket = &P::value(frame, "buy_ticket", {size.x - 304, 18, 90, 40}, P::style(30, P::kTicket, true, TextAlign::Left));
    P::text(frame, "MoneyCaption", {size.x - 214, 22, 90, 32}, "shop_money", P::style(20, P::kQuiet, false, TextAlign::Right));
    shop.money = &P::value(frame, "money", {size.x - 118, 18, 100, 40}, P::style(30, P::kGold, true, TextAlign::Left));

    // The selectors: two columns of weapon icons on the left.
    const Rect list{24, 76, 300, size.y - 180};
    engine::Image& listBack = engine::UiFactory::panel(frame, "Selectors", list, P::kInset, 16);
    const std::vector<Rect> cells =
        engine::Layout::grid({0, 0, list.w, list.h}, {136, 68}, Upgrade_weapon::kWeapons, 2, {10, 8});
    std::vector<engine::Ref<engine::Button>> selectors;
    for (int w = 0; w < Upgrade_weapon::kWeapons; ++w) {
        engine::Button& s = engine::UiFactory::button(listBack.gameObject(), "weapon_" + std::to_string(w),
                                                      cells[static_cast<std::size_t>(w)], "", kOwned);
        engine::Image& icon = engine::UiFactory::panel(s.gameObject(), "Icon", {6, 4, 124, 60}, Color::white(), 0);
        icon.image = art::WeaponArt::iconName(w);
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        engine::bind<&Upgrade_weapon::Upload_data>(s, shop, w);
        engine::bind<&Upgrade_weapon::AmmoWIbor>(s, shop, w);
        selectors.emplace_back(&s);
    }
    // Owned weapons stand out, the one on show is lit.
    const engine::Ref<Upgrade_weapon> shopRef(&shop);
    P::live(listBack.gameObject(), [shopRef, selectors] {
        Upgrade_weapon* s = shopRef.get();
        auto* progress = Corvane::Core::Progress::ProcessingProgress::Single.get();
        if (!s || !progress || !progress->isLoaded()) return;
        const std::vector<int32_t> owned = Helpers::readSlashInts(progress->Weapon(), Upgrade_weapon::kWeapons, 0);
        for (std::size_t w = 0; w < selectors.size(); ++w)
            if (engine::Button* b = selectors[w].get())
                b->color = static_cast<int>(w) == s->choseweapon ? kOnShow : (owned[w] == 1 ? kOwned : kNotOwned);
    });

    // The weapon on show.
    const float cx = list.x + list.w + 24;
    const float cw = size.x - cx - 24;
    shop.nameweapon = &P::value(frame, "nameweapon", {cx, 76, cw, 44}, P::style(34, Color::white(), true, TextAlign::Left));
    engine::Label& level = P::value(frame, "Level", {cx, 76, cw, 44}, P::style(24, P::kQuiet, false, TextAlign::Right));
    P::live(level.gameObject(), [shopRef, levelRef = engine::Ref<engine::Label>(&level)] {
        Upgrade_weapon* s = shopRef.get();
        engine::Label* l = levelRef.get();
        if (!s || !l) return;
        const bool owned = s->w1[static_cast<std::size_t>(s->choseweapon)] == 1;
        l->setText(owned ? "Lv " + std::to_string(s->upgrade[static_cast<std::size_t>(s->choseweapon)]) : "");
    });
    const Rect stage{cx, 126, cw * 0.5f, 200};
    engine::Image& iconBack = engine::UiFactory::panel(frame, "IconBack", stage, P::kInset, 16);
    engine::Image& icon = engine::UiFactory::panel(iconBack.gameObject(), "icon", {12, 12, stage.w - 24, stage.h - 24}, Color::white(), 0);
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    shop.icon = &icon;

    // Cartridges held, and the controls.
    const float bx = stage.x + stage.w + 20;
    const float bw = size.x - bx - 24;
    P::text(frame, "CartridgesCaption", {bx, 126, bw, 28}, "shop_cartridges", P::style(22, P::kQuiet, false, TextAlign::Left));
    shop.countammo = &P::value(frame, "countammo", {bx, 154, bw, 40}, P::style(32, Color::white(), true, TextAlign::Left));
    engine::Label* price = nullptr;
    engine::Button& buy = priceButton(frame, "button_buy", {bx, 206, bw, 60}, "shop_buy", P::kGo, "price_ticket", P::kTicket, price);
    shop.price_ticket = price;
    engine::bind<&Upgrade_weapon::ByuWeapon>(buy, shop);
    shop.button_buy = &buy;
    engine::Button& up = priceButton(frame, "button_upgrade", {bx, 206, bw, 60}, "shop_upgrade", P::kGo, "upgradeprice", P::kGold, price);
    shop.upgradeprice = price;
    engine::bind<&Upgrade_weapon::UpgradeGun>(up, shop);
    shop.button_upgrade = &up;
    engine::Button& ammo = priceButton(frame, "button_ammo", {bx, 276, bw, 60}, "shop_ammo", engine::UiTheme::kAccent, "ammoprice", P::kGold, price);
    shop.ammoprice = price;
    engine::bind<&Upgrade_weapon::BuyAmmo>(ammo, shop);
    shop.button_ammo = &ammo;

    // The three bars.
    const float barsY = stage.y + stage.h + 22;
    shop.damage = &statBar(frame, "damage", "shop_damage", {cx, barsY, cw, 40}, kDamageTop, Color::rgb(0xD8, 0x3A, 0x32));
    shop.firerate = &statBar(frame, "firerate", "shop_firerate", {cx, barsY + 50, cw, 40}, kFireRateTop, Color::rgb(0xF2, 0xB8, 0x28));
    shop.magaz = &statBar(frame, "magaz", "shop_magazine", {cx, barsY + 100, cw, 40}, kMagazineTop, Color::rgb(0x4A, 0xA8, 0xE0));

    // Undo and save-and-close.
    engine::Button& undo = P::button(frame, "RestartData", {24, size.y - 84, 300, 64}, "town_undo", P::kUndo, 24);
    engine::bind<&Upgrade_weapon::RestartData>(undo, shop);
    engine::Button& close = P::button(frame, "SaveData", {size.x - 324, size.y - 84, 300, 64}, "town_save_close", engine::UiTheme::kAccent, 24);
    engine::bind<&Upgrade_weapon::SaveData>(close, shop);
    P::bindClose(close, frame);
    return shop;
}

}  // namespace scenes::town
