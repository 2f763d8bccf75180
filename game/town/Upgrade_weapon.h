// Upgrade_weapon: the weapon shop of the town. It shows one of the eleven weapons at a time
// (name, picture, damage / fire-rate / magazine bars), sells weapons that are not owned for
// tickets, upgrades owned ones for money (the n-th upgrade costs n x 1000, no top level) and
// sells cartridges for weapons 1 to 10. Weapon 0, the basic weapon, is owned from the start
// and needs no cartridges.
//
// One current value: money, tickets and the weapon lists are read from the live record right
// before they are shown or used, and a purchase changes the live record at once (price and
// goods together), so no other town screen can write a stale copy over it and nothing is paid
// twice or lost. SaveData stores the record and makes the purchases since the last save final;
// RestartData (the undo control) takes them back and returns exactly what they cost.
//
// The name comes from the string tables asynchronously; an answer for a weapon that is no
// longer on show is dropped, so the label always names the weapon on show. Prices and sums
// that would leave the int32 range (hand-edited saves) disable the purchase instead.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

class Upgrade_weapon : public engine::Component {
public:
    static constexpr int kWeapons = 11;

    // Weapon on show, set by Upload_data.
    int choseweapon = 0;
    engine::Ref<engine::Button> button_upgrade;
    engine::Ref<engine::Button> button_ammo;
    engine::Ref<engine::Button> button_buy;
    // Tickets held, read from the record before every use.
    int tiket = 0;
    engine::Ref<engine::Label> buy_ticket;
    engine::Ref<engine::Label> price_ticket;
    // The saved "Weapon" list, read from the record before every use.
    std::string Weapon;
    // Money held, read from the record before every use.
    int Money = 0;
    // Weapon that upgrades and cartridges go to, set by AmmoWIbor; -1 when none is chosen.
    int ammodata = -1;
    // Owned flags by weapon number (1 owned).
    std::array<int, kWeapons> w1{};
    // Picture (image library name) of each weapon.
    std::array<std::string, kWeapons> c1{};
    // The weapon table: ticket price, money per cartridge purchase, cartridges per purchase.
    std::array<int, kWeapons> price_tiket{0, 15, 20, 25, 25, 30, 30, 35, 35, 40, 50};
    std::array<int, kWeapons> ammo{0, 120, 300, 150, 210, 300, 300, 250, 410, 200, 300};
    std::array<int, kWeapons> magazin{12, 25, 20, 8, 6, 18, 8, 4, 10, 1, 10};
    // Upgrade level by weapon number.
    std::array<int, kWeapons> upgrade{};
    // "Ui" table keys of the weapon names.
    std::array<std::string, kWeapons> nameinfo{"weapon_name_0", "weapon_name_1", "weapon_name_2", "weapon_name_3",
                                               "weapon_name_4", "weapon_name_5", "weapon_name_6", "weapon_name_7",
                                               "weapon_name_8", "weapon_name_9", "weapon_name_10"};
    // Bar bases: damage, shots per second, magazine.
    std::array<float, kWeapons> info1{15, 8, 12, 12, 70, 25, 85, 90, 110, 150, 200};
    std::array<float, kWeapons> info2{2, 5, 4, 1, 0.4f, 3, 0.5f, 0.5f, 0.5f, 0.3f, 0.4f};
    std::array<float, kWeapons> info3{12, 25, 20, 8, 6, 18, 8, 4, 10, 1, 10};
    // Cartridges held: entry k - 1 for weapon k.
    std::array<int, kWeapons - 1> alltypeammo{};
    // The saved "UpgradeWeapon" list, read from the record before every use.
    std::string UpgradeWeapon;
    engine::Ref<engine::Label> nameweapon;
    engine::Ref<engine::Label> countammo;
    engine::Ref<engine::Label> upgradeprice;
    engine::Ref<engine::Label> ammoprice;
    engine::Ref<engine::Label> money;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Slider> damage;
    engine::Ref<engine::Slider> firerate;
    engine::Ref<engine::Slider> magaz;

    // Where names are looked up: key, then the callback for the text. Empty: the "Ui" string
    // table (LocalizationService). Tests put a source here that answers out of order.
    std::function<void(const std::string&, std::function<void(const std::string&)>)> nameSource;

    void Start() override;
    // Each opening of the shop shows weapon 0.
    void OnEnable() override;
    void OnDisable() override;

    // Tutorial step; takes back every purchase since the last save and shows weapon 0.
    void RestartData();
    // Shows weapon a (0-10; other numbers are logged and ignored).
    void Upload_data(int a);
    // Chooses the weapon that upgrades and cartridges go to.
    void AmmoWIbor(int a);
    // Buys the weapon on show for tickets, when they cover its price.
    void ByuWeapon();
    // Buys one lot of cartridges for the chosen weapon, when the money covers it.
    void BuyAmmo();
    // Tutorial step; upgrades the chosen weapon (weapon 0 when none is chosen) by one level.
    void UpgradeGun();
    // The weapon name from the string tables.
    void SetWeaponName(const std::string& text);
    // Stores the record; the purchases so far can no longer be taken back.
    void SaveData();

    // Money the next upgrade of a weapon at `level` costs; -1 when it is out of the int32
    // range or the level is negative (the upgrade is then refused).
    static int64_t UpgradePrice(int64_t level);
    // What the fight's magazine holds at upgrade level L: base plus L/3 rounded down.
    static float MagazineAt(float base, int level);
    float DamageAt(int a) const;
    float FireRateAt(int a) const;

private:
    // Reads money, tickets, owned flags, levels and cartridges from the live record.
    bool Refresh();
    // Writes the shop's values back into the live record (right after Refresh and a change).
    void Write();
    void ShowOwned(int a);
    void ShowNotOwned(int a);
    void RequestName(int a);
    // Empties the saved loadout's slots that hold weapon a (taken back by the undo).
    void DropFromLoadout(int a);
    void StartSequence();
    static bool ValidWeapon(int a) { return a >= 0 && a < kWeapons; }

    // Purchases since the last save, to be taken back by RestartData.
    int64_t unsavedMoney_ = 0;
    int64_t unsavedTickets_ = 0;
    std::array<bool, kWeapons> unsavedBought_{};
    std::array<int64_t, kWeapons> unsavedLevels_{};
    std::array<int64_t, kWeapons - 1> unsavedCartridges_{};

    // Number of the latest name request; an answer to an older one is dropped.
    uint64_t nameRequest_ = 0;
    engine::Subscription localeChanged_;
};
