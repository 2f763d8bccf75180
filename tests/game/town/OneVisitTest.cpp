// One visit to the town with every screen open from the start: the hub's hit-point purchase,
// the barricade upgrade, a weapon and its ammunition, a search that finds traps, and the
// planner laying them; each screen saves, and the record holds every change with every
// price paid exactly once, whatever order the screens saved in.
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "game/core/progress/SlashList.h"
#include "game/town/Chose_Weapon.h"
#include "game/town/Traps_city_plan.h"
#include "game/town/Upgrade_barricade.h"
#include "game/town/Upgrade_weapon.h"
#include "town/TownFixture.h"

namespace {

TEST(OneVisit, EveryPurchaseAndFindOfAVisitReachesTheRecordOnce) {
    testsupport::TownFixture t;
    ASSERT_TRUE(t.boot());
    Townscript& town = t.open([](auto& r) {
        r.Ferst_launch() = 2;
        r.Money() = 20000;
        r.Tickets() = 40;
        r.BarricadHp() = 30;
        r.Traps() = "0/0/0/0/";
        r.Traps_position() = "00000000000000000000";
    });
    auto& record = t.record();

    // Every screen starts with the visit, before any other changes the record.
    Upgrade_weapon* shop = nullptr;
    Upgrade_barricade* barricade = nullptr;
    Traps_city_plan* plan = nullptr;
    Chose_Weapon* loadout = nullptr;
    engine::World& w = *t.f.world;
    w.build([&] {
        shop = &w.createObject("shop").addComponent<Upgrade_weapon>();
        barricade = &w.createObject("barricade").addComponent<Upgrade_barricade>();
        plan = &w.createObject("plan").addComponent<Traps_city_plan>();
        plan->gasbaloon_toggle = &w.createObject("gas").addComponent<engine::Toggle>();
        plan->mine_toggle = &w.createObject("mine").addComponent<engine::Toggle>();
        plan->zvezda_toggle = &w.createObject("star").addComponent<engine::Toggle>();
        plan->trap_toggle = &w.createObject("bear").addComponent<engine::Toggle>();
        loadout = &w.createObject("loadout").addComponent<Chose_Weapon>();
    });
    t.f.frames(1);

    // The hub: one hit-point step for 100 money.
    town.Up();
    town.ConfirmUpHp();
    EXPECT_EQ(record.BarricadHp(), 40);

    // The barricade to level 2 for 3000.
    barricade->UpdateBarricada();
    barricade->SaveData();

    // Weapon 3 for 25 tickets, one lot of its cartridges for 150.
    shop->Upload_data(3);
    shop->AmmoWIbor(3);
    shop->ByuWeapon();
    shop->BuyAmmo();
    shop->SaveData();

    // A search of every house: what it finds is added to the record.
    town.time = 100;
    for (int i = 0; i < town.countbuldings; ++i) town.Chek(i);
    const int32_t moneyBefore = record.Money();
    town.Search();
    const int32_t found = record.Money() - moneyBefore;
    const std::vector<int32_t> stock = Helpers::readSlashInts(record.Traps(), 4, 0);
    int held = 0;
    for (int32_t n : stock) held += n;
    ASSERT_GT(held, 1) << "a search of every house finds traps";

    // The planner lays one trap of every kind found, in cells 0, 1, ...
    engine::Toggle* toggles[] = {plan->gasbaloon_toggle.get(), plan->mine_toggle.get(), plan->zvezda_toggle.get(),
                                 plan->trap_toggle.get()};
    std::string wantPlan(20, '0');
    std::vector<int32_t> wantStock = stock;
    int cell = 0;
    for (int kind = 0; kind < 4; ++kind) {
        if (stock[static_cast<std::size_t>(kind)] == 0) continue;
        toggles[kind]->setIsOn(true);
        plan->ButtonCheck(cell);
        toggles[kind]->setIsOn(false);
        wantPlan[static_cast<std::size_t>(cell++)] = static_cast<char>('1' + kind);
        --wantStock[static_cast<std::size_t>(kind)];
    }
    plan->SaveData();

    // The loadout takes the new weapon; the hub saves last, as a fight's start does.
    loadout->ChangeWeapon(0);
    loadout->ChooseWeapon(3);
    loadout->SaveData();
    town.SaveData();

    t.f.relaunch();
    ASSERT_TRUE(t.f.boot());
    auto& stored = t.record();
    EXPECT_EQ(stored.Money(), 20000 - 100 - 3000 - 150 + found);
    EXPECT_EQ(stored.Tickets(), 15);
    EXPECT_EQ(stored.BarricadHp(), 40);
    EXPECT_EQ(stored.upgrade_barricade(), 2);
    EXPECT_EQ(stored.Weapon(), "1/0/0/1/0/0/0/0/0/0/0/");
    EXPECT_EQ(stored.b3(), 8);
    EXPECT_EQ(stored.ChoseWeapon(), "3/0/");
    EXPECT_EQ(stored.Traps_position(), wantPlan);
    EXPECT_EQ(stored.Traps(), Helpers::writeSlashList(wantStock));
}

}  // namespace
