// The barricade: its hit points and picture from the record (fixed in the first fight), the
// label and bar that follow the hit points, and its removal at zero.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"

using testsupport::BattleFixture;

namespace {

// Levels 0 to 2 share picture 0, 3 and 4 share picture 1, then each level up to 8 has its own.
// Level 12 and the negative ones give 5 as well, so every tested level lands on one of the six
// pictures, 0 to 5.
TEST(Barricada, PictureByUpgradeLevel) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1},  {4, 1},  {5, 2},
                                         {6, 3}, {7, 4}, {8, 5}, {12, 5}, {-1, 5}, {-100, 5}};
    for (auto [level, picture] : cases) EXPECT_EQ(Barricada::PictureIndex(level), picture) << "level " << level;
}

TEST(Barricada, HitPointsAndPictureComeFromTheRecordOrTheFirstFight) {
    struct Case {
        int ferst, savedHp, savedUpgrade;
        int health;
        const char* picture;
    };
    const Case cases[] = {
        {1, 50, 1, 175, "barricade_lvl3"},  // the first fight, whatever is saved
        {1, 0, 12, 175, "barricade_lvl3"}, {2, 80, 1, 80, "barricade_lvl0"},
        {2, 80, 7, 80, "barricade_lvl4"},  {2, 80, 12, 80, "barricade_lvl5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Ferst_launch " + std::to_string(c.ferst) + ", upgrade " + std::to_string(c.savedUpgrade));
        // Each case gets its own world and store, and the record is filled in before the barricade
        // is made, so the values are there whenever it reads them.
        BattleFixture f;
        f.record().Ferst_launch = c.ferst;
        f.record().BarricadHp = c.savedHp;
        f.record().upgrade_barricade = c.savedUpgrade;
        Barricada& b = f.addBarricade();
        f.frames(1);
        EXPECT_EQ(b.health, c.health);
        EXPECT_EQ(b.barricada->image, c.picture);
        EXPECT_EQ(b.ui->text(), std::to_string(c.health));
        EXPECT_FLOAT_EQ(b.sliderhealth->value(), static_cast<float>(c.health));
        // A full bar at 80 as well as at 175 means its range ends at the starting hit points, not
        // at a fixed number.
        EXPECT_FLOAT_EQ(b.sliderhealth->normalizedValue(), 1.f);
    }
}

TEST(Barricada, TheLabelAndBarFollowTheHitPointsAndZeroRemovesIt) {
    BattleFixture f;
    f.afterFirstFight();
    f.record().BarricadHp = 80;
    Barricada& b = f.addBarricade();
    // The Ref turns false once the object is destroyed, while b is a plain reference that must not
    // be used after that.
    engine::Ref<engine::GameObject> object(&b.gameObject());
    f.frames(1);
    b.health = 20;
    f.frames(1);
    EXPECT_EQ(b.ui->text(), "20");
    // 20 of the starting 80 is a quarter of the bar.
    EXPECT_FLOAT_EQ(b.sliderhealth->normalizedValue(), 0.25f);
    ASSERT_TRUE(object);

    // Damage may overshoot, so a value below zero has to remove the barricade too.
    b.health = -2;
    f.frames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(f.world().find("barrikada"), nullptr);
    EXPECT_EQ(f.world().findWithTag("barricade"), nullptr);
}

TEST(Barricada, ASavedZeroIsGoneOnTheFirstFrame) {
    BattleFixture f;
    f.afterFirstFight();
    f.record().BarricadHp = 0;
    Barricada& b = f.addBarricade();
    engine::Ref<engine::GameObject> object(&b.gameObject());
    f.frames(1);
    EXPECT_FALSE(object);
}

}  // namespace
