// Weapon shop: what it shows, the three purchases with their prices, the undo, the saved lists,
// the live money and tickets, the magazine bar, prices near the int32 limit and the weapon
// name that arrives out of order.
#include "game/town/Upgrade_weapon.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "ScreensFixture.h"

namespace {

// The fixture builds the weapon shop with its buttons, labels and bars, and each test picks a
// weapon with select(), buys, and compares the game record with what the shop shows. Purchases
// change the live record at once, SaveData stores it, and RestartData takes back what was bought
// since the last save. Ownership and upgrade levels are slash-separated lists with one number per
// weapon, counted from 0. Because other screens may change money and tickets while the shop is
// open, several tests alter the record after open().
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class Upgrade_weaponTest : public testsupport::ScreensFixture {
protected:
    // Prepare the record before the call, since the opening display is read straight after it.
    // Tests that change the record later do so on purpose, to imitate another screen.
    Upgrade_weapon& open() {
        world().build([&] {
            shop = make<Upgrade_weapon>("Upgrade_weapon");
            shop->button_upgrade = button("button_upgrade");
            shop->button_ammo = button("button_ammo");
            shop->button_buy = button("button_buy");
            shop->buy_ticket = label("buy_ticket");
            shop->price_ticket = label("price_ticket");
            shop->nameweapon = label("nameweapon");
            shop->countammo = label("countammo");
            shop->upgradeprice = label("upgradeprice");
            shop->ammoprice = label("ammoprice");
            shop->money = label("money");
            shop->icon = make<engine::Image>("icon");
            shop->damage = make<engine::Slider>("damage");
            shop->firerate = make<engine::Slider>("firerate");
            shop->magaz = make<engine::Slider>("magaz");
            // The bars need a range well above the values compared, which go up to 17.6, so that a
            // bar's limit does not decide the result.
            for (engine::Slider* bar : {shop->damage.get(), shop->firerate.get(), shop->magaz.get()})
                bar->maxValue = 1000;
            for (int w = 0; w < Upgrade_weapon::kWeapons; ++w) shop->c1[w] = "pic" + std::to_string(w);
        });
        game.frames(1);
        return *shop;
    }
    // The selector of weapon w: shows it and chooses it for upgrades and cartridges.
    void select(int w) {
        // Two calls are needed: the first changes the weapon on show, the second the one that
        // BuyAmmo and UpgradeGun work on. With the first alone, those purchases would go to an
        // earlier choice.
        shop->Upload_data(w);
        shop->AmmoWIbor(w);
    }
    static std::string text(const engine::Ref<engine::Label>& l) { return l->text(); }
    // Looks at the whole chain of parents, so a button under a hidden parent counts as hidden.
    // Whether it can be pressed is a separate matter, checked through interactable.
    static bool shown(const engine::Ref<engine::Button>& b) { return b->gameObject().activeInHierarchy(); }

    Upgrade_weapon* shop = nullptr;
};

TEST_F(Upgrade_weaponTest, ANewGameOpensOnTheOwnedBasicWeapon) {
    open();
    EXPECT_EQ(shop->choseweapon, 0);
    EXPECT_FALSE(shown(shop->button_buy));
    EXPECT_TRUE(shown(shop->button_upgrade));
    EXPECT_FALSE(shop->button_ammo->interactable) << "the basic weapon needs no cartridges";
    EXPECT_EQ(text(shop->countammo), "100000");
    // The next upgrade costs (level + 1) x 1000, so level 0 shows 1000 and level 1 shows 2000.
    EXPECT_EQ(text(shop->upgradeprice), "1000");
    EXPECT_EQ(text(shop->ammoprice), "0");
    EXPECT_EQ(text(shop->nameweapon), "Pistol");
    EXPECT_EQ(shop->icon->image, "pic0");
    EXPECT_FLOAT_EQ(shop->damage->value(), 15);
}

TEST_F(Upgrade_weaponTest, BuyingAWeaponForTickets) {
    data().Tickets = 30;
    open();
    select(3);
    EXPECT_TRUE(shown(shop->button_buy));
    EXPECT_EQ(text(shop->price_ticket), "25");
    EXPECT_EQ(text(shop->countammo), "0");
    // Pays 25 of the 30 tickets and sets entry 3 of the list to 1. The weapon comes without
    // cartridges, so the count stays 0 while the buy button gives way to the cartridge button.
    shop->ByuWeapon();
    EXPECT_EQ(data().Tickets, 5);
    EXPECT_EQ(data().Weapon, "1/0/0/1/0/0/0/0/0/0/0/");
    EXPECT_EQ(text(shop->buy_ticket), "5");
    EXPECT_FALSE(shown(shop->button_buy));
    EXPECT_TRUE(shown(shop->button_ammo));
    EXPECT_EQ(text(shop->countammo), "0");
    EXPECT_EQ(text(shop->upgradeprice), "1000");
    EXPECT_EQ(text(shop->ammoprice), "150");
    shop->ByuWeapon();  // an owned weapon is not sold twice
    EXPECT_EQ(data().Tickets, 5);

    select(4);  // 25 tickets, 5 held: nothing at all changes, not even the display
    // Read after select(), which may itself refresh the label, so the comparison below covers only
    // the refused purchase.
    const std::string before = text(shop->buy_ticket);
    shop->ByuWeapon();
    EXPECT_EQ(data().Tickets, 5);
    EXPECT_EQ(data().Weapon, "1/0/0/1/0/0/0/0/0/0/0/");
    EXPECT_EQ(text(shop->buy_ticket), before);
    EXPECT_TRUE(shown(shop->button_buy));
}

TEST_F(Upgrade_weaponTest, CartridgesAndUpgradesForMoney) {
    data().Weapon = "1/0/1/0/0/0/0/0/0/1/0/";
    data().Money = 450;
    open();
    select(9);
    // Each press pays 200 for this weapon: 450, 250, 50, and then the third is refused.
    shop->BuyAmmo();
    EXPECT_EQ(data().Money, 250);
    EXPECT_EQ(data().b9, 1);
    shop->BuyAmmo();
    EXPECT_EQ(data().Money, 50);
    EXPECT_EQ(data().b9, 2);
    shop->BuyAmmo();  // 50 < 200: refused, the display still refreshes
    EXPECT_EQ(data().Money, 50);
    EXPECT_EQ(data().b9, 2);
    EXPECT_EQ(text(shop->countammo), "2");

    // Fresh money for the upgrade half: the first upgrade takes 1000 of 2500, and the 1500 left is
    // short of the 2000 asked for the second.
    data().Money = 2500;
    select(2);
    shop->UpgradeGun();
    EXPECT_EQ(data().Money, 1500);
    EXPECT_EQ(data().UpgradeWeapon, "0/0/1/0/0/0/0/0/0/0/0/");
    EXPECT_EQ(text(shop->upgradeprice), "2000");
    shop->UpgradeGun();  // 1500 < 2000
    EXPECT_EQ(data().Money, 1500);
    EXPECT_EQ(data().UpgradeWeapon, "0/0/1/0/0/0/0/0/0/0/0/");
}

TEST_F(Upgrade_weaponTest, AnUpgradeWithNoWeaponChosenGoesToTheBasicWeapon) {
    data().Money = 1000;
    open();
    // No selector was pressed, so the upgrade falls back to weapon 0 and ammodata records that
    // choice.
    shop->UpgradeGun();
    EXPECT_EQ(shop->ammodata, 0);
    EXPECT_EQ(data().UpgradeWeapon, "1/0/0/0/0/0/0/0/0/0/0/");
    EXPECT_EQ(data().Money, 0);
}

TEST_F(Upgrade_weaponTest, SaveDataWritesTheListsAndStoresThem) {
    data().Tickets = 25;
    // Exactly enough for two upgrades, 1000 + 2000, so both balances must be 0 after the relaunch.
    data().Money = 3000;
    open();
    select(3);
    shop->ByuWeapon();
    shop->UpgradeGun();
    shop->UpgradeGun();
    shop->SaveData();
    game.relaunch();
    ASSERT_TRUE(game.boot());
    EXPECT_EQ(data().Weapon, "1/0/0/1/0/0/0/0/0/0/0/");
    EXPECT_EQ(data().UpgradeWeapon, "0/0/0/2/0/0/0/0/0/0/0/");
    EXPECT_EQ(data().Tickets, 0);
    EXPECT_EQ(data().Money, 0);
}

TEST_F(Upgrade_weaponTest, RestartDataTakesBackWhatWasNotSavedAndGivesBackExactlyItsPrice) {
    data().Tickets = 40;
    data().Money = 5000;
    open();
    select(1);
    shop->ByuWeapon();  // 15 tickets, saved
    // This save moves the point that the undo returns to, so weapon 1 and its 15 tickets stay
    // spent.
    shop->SaveData();
    select(3);
    shop->ByuWeapon();   // 25 tickets
    shop->BuyAmmo();     // 150
    shop->UpgradeGun();  // 1000
    EXPECT_EQ(data().Money, 3850);
    // The undo must refund what was spent, not put old balances back. Money is 3850 + 700 + 1150 =
    // 5700, and tickets are 0 + 2 + 25 = 27; restoring the 5000 held at the save would lose the
    // find.
    data().Money += 700;  // found by a search meanwhile: not the shop's to take back
    data().Tickets += 2;

    shop->RestartData();
    EXPECT_EQ(data().Weapon, "1/1/0/0/0/0/0/0/0/0/0/");
    EXPECT_EQ(data().UpgradeWeapon, "0/0/0/0/0/0/0/0/0/0/0/");
    EXPECT_EQ(data().b3, 0);
    EXPECT_EQ(data().Money, 5700);
    EXPECT_EQ(data().Tickets, 27);
    EXPECT_EQ(shop->choseweapon, 0);
    EXPECT_EQ(shop->ammodata, -1);
    // The first undo has to clear the amounts spent, or this one would pay the 1150 and 25 tickets
    // out again.
    shop->RestartData();  // nothing left to take back
    EXPECT_EQ(data().Money, 5700);
    EXPECT_EQ(data().Tickets, 27);
}

TEST_F(Upgrade_weaponTest, AWeaponTakenBackLeavesTheLoadout) {
    data().Tickets = 25;
    open();
    select(3);
    shop->ByuWeapon();
    data().ChoseWeapon = "3/1/";  // the loadout took it (and saved) before the undo
    // The slot holding weapon 3 falls back to weapon 0, because the loadout must not keep a weapon
    // that is no longer owned. The other slot keeps its 1.
    shop->RestartData();
    EXPECT_EQ(data().Weapon, "1/0/0/0/0/0/0/0/0/0/0/");
    EXPECT_EQ(data().ChoseWeapon, "0/1/");
    EXPECT_EQ(data().Tickets, 25);
}

TEST_F(Upgrade_weaponTest, PricesComeFromTheLiveRecordAndSavesWriteNoStaleCopy) {
    data().Weapon = "1/1/0/0/0/0/0/0/0/0/0/";
    data().Money = 1000;
    open();
    data().Money = 100;  // the hub spent money after the shop opened
    select(1);
    shop->BuyAmmo();  // 120 > 100
    EXPECT_EQ(data().Money, 100);
    EXPECT_EQ(data().b1, 0);
    EXPECT_EQ(text(shop->money), "100");
    // Writing back the 1000 seen at opening would undo what the hub spent.
    shop->SaveData();
    EXPECT_EQ(data().Money, 100);
}

TEST_F(Upgrade_weaponTest, BarsFollowTheUpgradeLikeTheFightsWeapon) {
    // At level L damage is 12 x (1 + L/15) and the fire rate 1 + L/14. Level 3 gives 14.4, 17/14
    // and 8 + 1 = 9; level 2 still has magazine 8, because 2/3 rounds down to 0.
    struct Case {
        int level;
        float damage, fireRate, magazine;
    };
    // Weapon 3: damage 12, 1 shot a second, magazine 8; the magazine grows by L/3 rounded down.
    const Case cases[] = {
        {0, 12, 1, 8},
        {1, 12.8f, 1 + 1 / 14.f, 8},
        {2, 13.6f, 1 + 2 / 14.f, 8},
        {3, 14.4f, 17 / 14.f, 9},
        {7, 12 * (1 + 7 / 15.f), 1.5f, 10},
    };
    data().Weapon = "1/0/0/1/0/0/0/0/0/0/0/";
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The level changes while the shop is open, so select() has to read the list again for the
        // bars to follow.
        data().UpgradeWeapon = "0/0/0/" + std::to_string(c.level) + "/0/0/0/0/0/0/0/";
        select(3);
        EXPECT_FLOAT_EQ(shop->damage->value(), c.damage);
        EXPECT_FLOAT_EQ(shop->firerate->value(), c.fireRate);
        EXPECT_FLOAT_EQ(shop->magaz->value(), c.magazine);
    }
    // The list still holds level 7 from the last case, which would give 17.6 and 10 if ownership
    // were not checked.
    data().Weapon = "1/0/0/0/0/0/0/0/0/0/0/";  // not owned: the bases, whatever the level
    select(3);
    EXPECT_FLOAT_EQ(shop->magaz->value(), 8);
    EXPECT_FLOAT_EQ(shop->damage->value(), 12);
}

TEST_F(Upgrade_weaponTest, PurchasesThatWouldLeaveTheInt32RangeAreDisabled) {
    data().Weapon = "1/1/1/0/0/0/0/0/0/0/0/";
    data().Money = kMax;
    data().UpgradeWeapon = "0/2147483/-4/0/0/0/0/0/0/0/0/";  // 2147483 x 1000 + 1000 > int32
    data().b1 = kMax - 10;                                   // 25 more would wrap
    open();
    select(1);
    EXPECT_FALSE(shop->button_upgrade->interactable);
    EXPECT_FALSE(shop->button_ammo->interactable);
    EXPECT_EQ(text(shop->upgradeprice), "-");
    // Called directly although the buttons are disabled: the methods must refuse by themselves and
    // not rely on the screen.
    shop->UpgradeGun();
    shop->BuyAmmo();
    EXPECT_EQ(data().Money, kMax);
    EXPECT_EQ(data().b1, kMax - 10);
    EXPECT_EQ(data().UpgradeWeapon, "0/2147483/-4/0/0/0/0/0/0/0/0/");

    // At level -4 the price would be (-4 + 1) x 1000 = -3000, and subtracting that would add
    // money.
    select(2);  // a negative level would pay the player
    EXPECT_FALSE(shop->button_upgrade->interactable);
    shop->UpgradeGun();
    EXPECT_EQ(data().Money, kMax);

    // (2147482 + 1) x 1000 = 2147483000 is still below the limit of 2147483647, so this purchase
    // goes through and leaves 647.
    data().UpgradeWeapon = "0/2147482/0/0/0/0/0/0/0/0/0/";  // the last price that fits
    select(1);
    EXPECT_TRUE(shop->button_upgrade->interactable);
    shop->UpgradeGun();
    EXPECT_EQ(data().Money, kMax - 2147483000);
}

TEST_F(Upgrade_weaponTest, TheNameLabelNamesTheWeaponOnShowWhateverOrderTheAnswersCome) {
    open();
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> pending;
    // Holds each name request back so that the test can choose the order of the answers. It is set
    // after open(), so the opening weapon's request is not in the list and index 0 belongs to
    // Upload_data(1).
    shop->nameSource = [&](const std::string& key, std::function<void(const std::string&)> answer) {
        pending.emplace_back(key, std::move(answer));
    };
    auto answer = [&](std::size_t i) { pending[i].second("name of " + pending[i].first); };

    shop->Upload_data(1);
    shop->Upload_data(2);
    answer(1);  // the later request answers first...
    answer(0);  // ...and the earlier one overtakes nothing
    EXPECT_EQ(text(shop->nameweapon), "name of weapon_name_2");

    shop->Upload_data(5);
    shop->Upload_data(6);
    // Index 2 is the request for weapon 5, while weapon 6 is on show. The label keeps the previous
    // name until the answer for 6 arrives.
    answer(2);  // an answer for a weapon no longer on show is dropped
    EXPECT_EQ(text(shop->nameweapon), "name of weapon_name_2");
    answer(3);
    EXPECT_EQ(text(shop->nameweapon), "name of weapon_name_6");
}

}  // namespace
