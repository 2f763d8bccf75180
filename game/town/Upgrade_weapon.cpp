/*
 * Runs the weapon shop on copies of the live record. A purchase calls Refresh, checks the price
 * against the copies, changes them and calls Write, then notes the cost and the goods in the
 * unsaved tallies. RestartData reverses those tallies and SaveData clears them. Upload_data
 * redraws the shop after each purchase attempt that got that far. Weapons are bought for
 * choseweapon, while cartridges and upgrades go to ammodata, which is chosen separately.
 */
#include "game/town/Upgrade_weapon.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/progress/SlashList.h"
#include "game/localization/LocalizationService.h"
#include "game/localization/StringTableService.h"
#include "game/town/TownRecord.h"
#include "game/tutorial/TutorialHandler.h"

namespace {

using Project::Meta::Tutorial::Services::TutorialHandler;

void reportTutorialStep() {
    if (auto* tutorial = TutorialHandler::Single.get()) tutorial->SuccessStep();
}

// The helpers here skip an empty reference, so a control that is not set in the scene is left out
// without stopping the rest of the drawing.
void show(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.get()) l->setText(text);
}

void setShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (auto* b = button.get()) b->gameObject().setActive(shown);
}

void setBar(const engine::Ref<engine::Slider>& bar, float value) {
    if (auto* s = bar.get()) s->setValue(value);
}

template <std::size_t N>
std::vector<int32_t> asVector(const std::array<int, N>& a) {
    return std::vector<int32_t>(a.begin(), a.end());
}

}  // namespace

// Works in 64 bits so that a huge level cannot overflow before the range test. Level 0 costs 1000
// and level 4 costs 5000; level 2147482 still fits at 2147483000, while 2147483 gives -1.
int64_t Upgrade_weapon::UpgradePrice(int64_t level) {
    if (level < 0) return -1;
    const int64_t price = level * 1000 + 1000;
    return price > std::numeric_limits<int32_t>::max() ? -1 : price;
}

// The division is done on integers before the cast, so only every third level adds a round: a base
// of 25 becomes 27 at level 7 and stays 25 at level 2.
float Upgrade_weapon::MagazineAt(float base, int level) {
    return level > 0 ? base + static_cast<float>(level / 3) : base;
}

// Each level adds a fifteenth of the base, not of the previous value: base 15 at level 5 gives 20.
float Upgrade_weapon::DamageAt(int a) const {
    const int level = upgrade[static_cast<std::size_t>(a)];
    const float base = info1[static_cast<std::size_t>(a)];
    return level > 0 ? (static_cast<float>(level) / 15.f + 1.f) * base : base;
}

// Same scheme as DamageAt but with a fourteenth per level: base 2 at level 7 gives 3.
float Upgrade_weapon::FireRateAt(int a) const {
    const int level = upgrade[static_cast<std::size_t>(a)];
    const float base = info2[static_cast<std::size_t>(a)];
    return level > 0 ? base * (static_cast<float>(level) / 14.f + 1.f) : base;
}

void Upgrade_weapon::Start() {
    // The callback holds a reference and tests it instead of using this directly, so it does
    // nothing once the shop is gone. Only the name is asked for again, since the other labels hold
    // numbers or a dash.
    engine::Ref<Upgrade_weapon> self(this);
    localeChanged_ =
        engine::Subscription(Project::Core::Localization::StringTableService::instance().localeChanged, [self] {
            if (Upgrade_weapon* shop = self.get()) shop->RequestName(shop->choseweapon);
        });
    StartSequence();
}

void Upgrade_weapon::OnEnable() {
    // Before Start has run there is nothing to do, as StartSequence shows weapon 0 itself.
    // Reopening resets the weapon on show but leaves ammodata as it was.
    if (hasStarted()) Upload_data(0);
}

void Upgrade_weapon::OnDisable() {
    // An answer that arrives while the shop is closed is dropped; the next opening asks again.
    ++nameRequest_;
}

void Upgrade_weapon::StartSequence() {
    Refresh();
    show(buy_ticket, std::to_string(tiket));
    show(money, std::to_string(Money));
    Upload_data(0);
    // With no weapon chosen BuyAmmo buys nothing, while UpgradeGun falls back to weapon 0.
    ammodata = -1;
}

bool Upgrade_weapon::Refresh() {
    auto* progress = town::liveProgress("Upgrade_weapon");
    // On false the fields keep their previous values, so a purchase must stop here, while drawing
    // may go on with them.
    if (!progress) return false;
    tiket = progress->Tickets();
    Money = progress->Money();
    Weapon = progress->Weapon();
    UpgradeWeapon = progress->UpgradeWeapon();
    const std::vector<int32_t> owned = Helpers::readSlashInts(Weapon, kWeapons, 0);
    const std::vector<int32_t> levels = Helpers::readSlashInts(UpgradeWeapon, kWeapons, 0);
    for (std::size_t i = 0; i < kWeapons; ++i) {
        w1[i] = owned[i];
        upgrade[i] = levels[i];
    }
    // Cartridge kinds are numbered from 1 and the array from 0: weapon 10 is entry 9, and weapon 0
    // has no entry.
    for (int k = 1; k < kWeapons; ++k) alltypeammo[static_cast<std::size_t>(k - 1)] = *progress->data().cartridges(k);
    return true;
}

// Overwrites all of the shop's values at once, not just the changed one. Called without a fresh
// Refresh, it would put old values over changes made elsewhere.
void Upgrade_weapon::Write() {
    auto* progress = town::liveProgress("Upgrade_weapon");
    if (!progress) return;
    progress->Money() = Money;
    progress->Tickets() = tiket;
    progress->Weapon() = Weapon = Helpers::writeSlashList(asVector(w1));
    progress->UpgradeWeapon() = UpgradeWeapon = Helpers::writeSlashList(asVector(upgrade));
    for (int k = 1; k < kWeapons; ++k) *progress->data().cartridges(k) = alltypeammo[static_cast<std::size_t>(k - 1)];
}

void Upgrade_weapon::RestartData() {
    reportTutorialStep();
    // The undo applies differences to the current record instead of restoring a snapshot, so
    // changes made elsewhere survive. With 5000 money, two upgrades from level 0 cost 1000 + 2000
    // and leave 2000; if 500 is earned meanwhile, the undo gives 5500 and level 0.
    if (Refresh()) {
        Money = town::saturatingAdd(Money, unsavedMoney_);
        tiket = town::saturatingAdd(tiket, unsavedTickets_);
        for (std::size_t i = 0; i < kWeapons; ++i) {
            if (unsavedBought_[i]) {
                w1[i] = 0;
                DropFromLoadout(static_cast<int>(i));
            }
            upgrade[i] = town::saturatingAdd(upgrade[i], -unsavedLevels_[i]);
        }
        for (std::size_t k = 0; k + 1 < kWeapons; ++k)
            alltypeammo[k] = town::saturatingAdd(alltypeammo[k], -unsavedCartridges_[k]);
        Write();
    }
    // Cleared so that a second undo finds nothing left to return.
    unsavedMoney_ = unsavedTickets_ = 0;
    unsavedBought_ = {};
    unsavedLevels_ = {};
    unsavedCartridges_ = {};
    StartSequence();
}

// Changes the loadout in the record directly; Write does not touch that list, so the call in
// RestartData before Write is not overwritten. Slots are blanked in place, which keeps the
// positions of the others.
void Upgrade_weapon::DropFromLoadout(int a) {
    auto* progress = town::liveProgress("Upgrade_weapon");
    if (!progress) return;
    std::vector<std::string> slots = Helpers::readSlashItems(progress->ChoseWeapon());
    bool changed = false;
    for (std::string& slot : slots)
        if (Helpers::toInt(slot) == a) {
            slot = "0";
            changed = true;
        }
    if (!changed) return;
    engine::Log::info("Upgrade_weapon: weapon " + std::to_string(a) + " was taken back; its loadout slot is empty");
    progress->ChoseWeapon() = Helpers::writeSlashList(slots);
}

// Redraws everything for one weapon. The result of Refresh is not needed: without a record the
// last known values are shown.
void Upgrade_weapon::Upload_data(int a) {
    if (!ValidWeapon(a)) {
        engine::Log::error("Upgrade_weapon: there is no weapon " + std::to_string(a));
        return;
    }
    // ByuWeapon buys this weapon, and a change of language asks for its name again.
    choseweapon = a;
    Refresh();
    if (w1[static_cast<std::size_t>(a)] == 1)
        ShowOwned(a);
    else
        ShowNotOwned(a);
}

void Upgrade_weapon::ShowOwned(int a) {
    const auto i = static_cast<std::size_t>(a);
    setShown(button_buy, false);
    setShown(button_ammo, true);
    setShown(button_upgrade, true);
    setBar(damage, DamageAt(a));
    setBar(firerate, FireRateAt(a));
    setBar(magaz, MagazineAt(info3[i], upgrade[i]));
    show(money, std::to_string(Money));
    show(buy_ticket, std::to_string(tiket));
    RequestName(a);
    if (auto* picture = icon.get()) picture->image = c1[i];
    show(ammoprice, std::to_string(ammo[i]));
    // A refused price is -1 and shows as a dash with the button disabled; valid prices start at
    // 1000. The button does not depend on the money held, which UpgradeGun checks itself.
    const int64_t nextPrice = UpgradePrice(upgrade[i]);
    show(upgradeprice, nextPrice < 0 ? "-" : std::to_string(nextPrice));
    if (auto* b = button_upgrade.get()) b->interactable = nextPrice > 0;
    // The basic weapon needs no cartridges; a count at the int32 limit takes no more.
    const bool takesCartridges = a != 0 && town::checkedAdd(alltypeammo[i - 1], magazin[i]).has_value();
    if (auto* b = button_ammo.get()) b->interactable = takesCartridges;
    // Weapon 0 gets a fixed text because its index i - 1 would wrap around to a huge number.
    show(countammo, a == 0 ? "100000" : std::to_string(alltypeammo[i - 1]));
}

// Shows the bare table values: upgrade levels are not applied to the bars.
void Upgrade_weapon::ShowNotOwned(int a) {
    const auto i = static_cast<std::size_t>(a);
    setShown(button_ammo, false);
    setShown(button_upgrade, false);
    setShown(button_buy, true);
    RequestName(a);
    if (auto* picture = icon.get()) picture->image = c1[i];
    setBar(damage, info1[i]);
    setBar(firerate, info2[i]);
    setBar(magaz, info3[i]);
    show(price_ticket, std::to_string(price_tiket[i]));
    show(buy_ticket, std::to_string(tiket));
    show(money, std::to_string(Money));
    show(countammo, a == 0 ? "100000" : "0");
}

void Upgrade_weapon::RequestName(int a) {
    if (!ValidWeapon(a)) return;
    // Each request takes a new number and its answer carries it. If request 5 is for weapon 1 and
    // request 6 for weapon 2, a late answer to 5 no longer matches and is dropped.
    const uint64_t request = ++nameRequest_;
    engine::Ref<Upgrade_weapon> self(this);
    auto answer = [self, request](const std::string& text) {
        Upgrade_weapon* shop = self.get();
        if (shop && shop->nameRequest_ == request) shop->SetWeaponName(text);
    };
    const std::string& key = nameinfo[static_cast<std::size_t>(a)];
    if (nameSource)
        nameSource(key, std::move(answer));
    else
        Project::Core::Localization::LocalizationService::Single().LocaleUIAsync(key, std::move(answer));
}

void Upgrade_weapon::SetWeaponName(const std::string& text) {
    show(nameweapon, text);
}

// Does not redraw: the weapon on show changes only with the next BuyAmmo, UpgradeGun or
// Upload_data.
void Upgrade_weapon::AmmoWIbor(int a) {
    if (!ValidWeapon(a)) {
        engine::Log::error("Upgrade_weapon: there is no weapon " + std::to_string(a) + " to choose");
        return;
    }
    ammodata = a;
}

void Upgrade_weapon::ByuWeapon() {
    // The number is tested first because it indexes the arrays below, and the record is read
    // before ownership and tickets are judged.
    if (!ValidWeapon(choseweapon) || !Refresh()) return;
    const auto i = static_cast<std::size_t>(choseweapon);
    if (w1[i] == 1) return;  // already owned: its buy control is hidden
    const int cost = price_tiket[i];
    // A negative price is refused, as subtracting it would add tickets.
    if (cost < 0 || tiket < cost) return;
    tiket -= cost;
    w1[i] = 1;
    Write();
    // Tallied only after Write, so the undo returns just what was really paid.
    unsavedTickets_ += cost;
    unsavedBought_[i] = true;
    show(buy_ticket, std::to_string(tiket));
    Upload_data(choseweapon);
}

void Upgrade_weapon::BuyAmmo() {
    engine::Log::info(std::to_string(ammodata));
    if (ammodata == -1) return;
    // Weapon 0 skips the purchase but is still shown below.
    if (Refresh() && ammodata >= 1) {
        const auto i = static_cast<std::size_t>(ammodata);
        const int cost = ammo[i];
        // Worked out before money is taken, so that an empty result cancels the whole purchase.
        // For weapon 1 with 50 cartridges, 120 money buys 25 more and gives 75.
        const auto cartridges = town::checkedAdd(alltypeammo[i - 1], magazin[i]);
        if (cost >= 0 && Money >= cost && cartridges) {
            engine::Log::info(std::to_string(cost));
            Money -= cost;
            alltypeammo[i - 1] = *cartridges;
            Write();
            unsavedMoney_ += cost;
            unsavedCartridges_[i - 1] += magazin[i];
        }
    }
    Upload_data(ammodata);
}

void Upgrade_weapon::UpgradeGun() {
    reportTutorialStep();
    // The fallback stays in force afterwards, so a following BuyAmmo also goes to weapon 0.
    if (ammodata == -1) ammodata = 0;
    if (Refresh()) {
        const auto i = static_cast<std::size_t>(ammodata);
        const int64_t cost = UpgradePrice(upgrade[i]);
        if (cost > 0 && Money >= cost) {
            // The cast loses nothing, since UpgradePrice returns no value above the int32 limit.
            Money -= static_cast<int>(cost);
            upgrade[i] += 1;
            Write();
            unsavedMoney_ += cost;
            unsavedLevels_[i] += 1;
        }
    }
    Upload_data(ammodata);
}

void Upgrade_weapon::SaveData() {
    auto* progress = town::liveProgress("Upgrade_weapon");
    // Without a record the tallies are kept, so the purchases can still be taken back later.
    if (!progress) return;
    // The fields may be older than the record, and Write would otherwise store those old values.
    Refresh();
    Write();
    unsavedMoney_ = unsavedTickets_ = 0;
    unsavedBought_ = {};
    unsavedLevels_ = {};
    unsavedCartridges_ = {};
    progress->SaveProgressData();
}
