// Barricade upgrade: prices by level, the top level, out-of-range saved levels, the live
// money, and that an upgrade survives closing the game after the screen's save.
#include "game/town/Upgrade_barricade.h"

#include <gtest/gtest.h>

#include "ScreensFixture.h"

namespace {

class Upgrade_barricadeTest : public testsupport::ScreensFixture {
protected:
    Upgrade_barricade& screen() {
        world().build([&] {
            shop = make<Upgrade_barricade>("Upgrade_barricade");
            shop->lvl = label("lvl");
            shop->price = label("price");
            shop->knopka = button("knopka");
        });
        game.frames(1);
        return *shop;
    }
    std::string lvl() { return shop->lvl->text(); }
    std::string price() { return shop->price->text(); }
    bool enabled() { return shop->knopka->interactable; }

    Upgrade_barricade* shop = nullptr;
};

TEST_F(Upgrade_barricadeTest, UpgradesByLevelTimesThreeThousandUpToEight) {
    struct Case {
        int level, money, presses;
        int wantLevel, wantMoney;
        const char* wantPrice;
        bool wantEnabled;
    };
    const Case cases[] = {
        {1, 2999, 1, 1, 2999, "3000", true},  // short of money: nothing, button stays enabled
        {1, 3000, 1, 2, 0, "6000", true},
        {1, 10000, 2, 3, 1000, "9000", true},  // 3000 + 6000
        {7, 21000, 1, 8, 0, "24000", false},   // the top level disables the button
        {8, 99000, 1, 8, 99000, "24000", false},
        {1, 84000, 9, 8, 0, "24000", false},  // (1 + ... + 7) x 3000 in all; presses past 8 do nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " money " << c.money);
        data().upgrade_barricade = c.level;
        data().Money = c.money;
        screen();
        for (int i = 0; i < c.presses; ++i) shop->UpdateBarricada();
        EXPECT_EQ(data().upgrade_barricade, c.wantLevel);
        EXPECT_EQ(data().Money, c.wantMoney);
        EXPECT_EQ(lvl(), std::to_string(c.wantLevel));
        EXPECT_EQ(price(), c.wantPrice);
        EXPECT_EQ(enabled(), c.wantEnabled);
    }
}

TEST_F(Upgrade_barricadeTest, ASavedLevelOutsideOneToEightIsShownInRange) {
    data().upgrade_barricade = 12;
    data().Money = 1'000'000;
    screen();
    EXPECT_EQ(lvl(), "8");
    EXPECT_EQ(price(), "24000");
    EXPECT_FALSE(enabled());
    shop->UpdateBarricada();  // even if called, the top level buys nothing
    EXPECT_EQ(data().Money, 1'000'000);

    data().upgrade_barricade = 0;  // would make the next level free
    data().Money = 3000;
    shop->Info();
    EXPECT_EQ(lvl(), "1");
    EXPECT_EQ(price(), "3000");
    shop->UpdateBarricada();
    EXPECT_EQ(data().upgrade_barricade, 2);
    EXPECT_EQ(data().Money, 0);
}

TEST_F(Upgrade_barricadeTest, PaysFromTheLiveMoneyNotACopyTakenAtStart) {
    data().Money = 5000;
    screen();
    data().Money = 2000;  // another screen spent money meanwhile
    shop->UpdateBarricada();
    EXPECT_EQ(data().upgrade_barricade, 1);
    EXPECT_EQ(data().Money, 2000);
    data().Money = 7000;  // and a search found some
    shop->UpdateBarricada();
    EXPECT_EQ(data().upgrade_barricade, 2);
    EXPECT_EQ(data().Money, 4000);
    shop->SaveData();  // writes no stale money back
    EXPECT_EQ(data().Money, 4000);
}

TEST_F(Upgrade_barricadeTest, SaveDataStoresTheUpgradeForTheNextLaunch) {
    data().Money = 3000;
    screen();
    shop->UpdateBarricada();
    shop->SaveData();
    game.relaunch();
    ASSERT_TRUE(game.boot());
    EXPECT_EQ(data().upgrade_barricade, 2);
    EXPECT_EQ(data().Money, 0);
}

}  // namespace
