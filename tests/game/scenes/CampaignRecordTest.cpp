/*
 * Feeds CampaignRecord::fromStore a list of stored entries, each one string of key, type and
 * value, and checks the typed record that comes back. One test uses a full listing and reads both
 * plain fields and values worked out from them. The other uses an empty listing and then a
 * malformed one, to pin down defaults and limits. Neither needs a world or a scene: strings go in
 * and a record comes out.
 */
#include "scenes/campaign/CampaignRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using scenes::CampaignRecord;

TEST(CampaignRecord, ReadsTheRecordFromTheStoreListing) {
    // As the `store` query prints it: sorted keys, ints and texts, other entries between.
    const std::vector<std::string> store = {
        "BarricadHp int 45",
        "ChoseWeapon text 5/0/",
        "Ferst_launch int 2",
        "Gas int 130",
        "Location int 3",
        "Money int 2450",
        "NameTown0 text Gacet/Oca/Ocury/Atenaby/Hem/Refort/",
        "People int 2",
        "People_position text 1001",
        "Tickets int 17",
        "Traps text 1/2/3/4/",
        "Traps_position text 20000200002000020000",
        "UpgradeWeapon text 3/0/0/0/0/1/0/0/0/0/0/",
        "Weapon text 1/1/0/0/0/1/0/0/0/0/0/",
        "b1 int 25",
        "b10 int 7",
        "b5 int 36",
        "locationsProgress text "
        "[{\"Id\":0,\"UnlockLevelId\":40},{\"Id\":1,\"UnlockLevelId\":40},{\"Id\":2,\"UnlockLevelId\":40},{\"Id\":3,"
        "\"UnlockLevelId\":12},{\"Id\":4,\"UnlockLevelId\":0},{\"Id\":5,\"UnlockLevelId\":0}]",
        "tutorialProgress text [1,3]",
        "upgrade_barricade int 3",
    };
    const CampaignRecord r = CampaignRecord::fromStore(store);
    EXPECT_EQ(r.hp, 45);
    // Neither 150 nor 20 is an entry of the listing: both are computed by the record, while hp is
    // the stored 45.
    EXPECT_EQ(r.maxHp(), 150);
    EXPECT_EQ(r.hpStep(), 20);
    EXPECT_EQ(r.money, 2450);
    EXPECT_EQ(r.tickets, 17);
    EXPECT_EQ(r.gas, 130);
    EXPECT_EQ(r.location, 3);
    EXPECT_EQ(r.people, 2);
    EXPECT_EQ(r.firstLaunch, 2);
    EXPECT_EQ(r.squadPlan, "1001");
    EXPECT_EQ(r.trapPlan, "20000200002000020000");
    EXPECT_EQ(r.traps, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(r.loadout, (std::array<int, 2>{5, 0}));
    // Lists are split at the slashes and indexed from zero: in "1/1/0/0/0/1/..." slot 5 holds 1
    // and slot 2 holds 0.
    EXPECT_EQ(r.owned[5], 1);
    EXPECT_EQ(r.owned[2], 0);
    EXPECT_EQ(r.upgrades[0], 3);
    // The index comes from the number in the key, not from the entry's place: b10 sorts before b5
    // as text, yet 7 belongs in slot 10.
    EXPECT_EQ(r.cartridges[1], 25);
    EXPECT_EQ(r.cartridges[5], 36);
    EXPECT_EQ(r.cartridges[10], 7);
    EXPECT_EQ(r.unlocked, (std::array<int, 6>{40, 40, 40, 12, 0, 0}));
    // This follows tutorialProgress [1,3], which lists 3 but not 2.
    EXPECT_TRUE(r.finished(3));
    EXPECT_FALSE(r.finished(2));
}

TEST(CampaignRecord, AnEmptyOrOddStoreReadsAsANewGame) {
    // Before the first save nothing is stored; a stored value out of range is kept in range.
    const CampaignRecord empty = CampaignRecord::fromStore({});
    EXPECT_EQ(empty.firstLaunch, 1);
    EXPECT_EQ(empty.barricadeLevel, 1);
    EXPECT_EQ(empty.owned[0], 1);  // the basic weapon is always at hand
    EXPECT_EQ(empty.unlocked, (std::array<int, 6>{}));

    const CampaignRecord odd =
        CampaignRecord::fromStore({"Location int 9", "upgrade_barricade int 0", "Money text lots",
                                   "locationsProgress text null", "Weapon text 0/"});
    // Six locations are numbered 0 to 5, so a stored 9 comes down to 5; likewise a barricade level
    // of 0 comes up to 1.
    EXPECT_EQ(odd.location, 5);
    EXPECT_EQ(odd.barricadeLevel, 1);
    EXPECT_EQ(odd.money, 0);
    // The stored list has a single slot and says 0, but slot 0 still reads as owned.
    EXPECT_EQ(odd.owned[0], 1);
    EXPECT_EQ(odd.unlocked, (std::array<int, 6>{}));
}

}  // namespace
