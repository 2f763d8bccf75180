// Saved values read into the range the game can play with: each out-of-range value is logged
// with its key and read as the nearest sound value; sound values pass untouched.
#include "game/core/progress/SavedRanges.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "engine/Log.h"

using namespace Corvane::Core::Progress;

namespace {

// Drives readIntoRange with records that are damaged in one place and with records that are sound.
// Each case starts from savedRecord, lets damage spoil it, runs the repair in place and then lets
// check look at the result. The log is part of the contract: a repair must leave an error line
// with the case's key, and a sound record must leave no line at all. The log is shared by the
// whole process, so the tests empty it before the call they judge.
struct Case {
    const char* name;
    const char* key;  // named in the log line
    std::function<void(ProgressData&)> damage;
    std::function<void(const ProgressData&)> check;
};

// The sound base for the cases: fields not set here keep the ProgressData defaults. Location 0 has
// progress 3 while the others have 0, so a check can tell a kept entry from one that was rebuilt.
ProgressData savedRecord() {
    ProgressData r;
    r.Ferst_launch = 2;
    r.locations = std::vector<ProgressLocationData>{{0, 3}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    return r;
}

// The table shows two kinds of repair. Numbers and single list items are fixed in place, as with
// the weapon level that turns from -2147483648 to 0 while its neighbours stay. A roster text with
// an empty item or an unknown kind is expected back as the default EnemyTown0.
const Case kCases[] = {
    {"town at the 32-bit limit", "Location", [](ProgressData& r) { r.Location = INT32_MAX; },
     [](const ProgressData& r) { EXPECT_EQ(r.Location, 0); }},
    {"negative town", "Location", [](ProgressData& r) { r.Location = -1; },
     [](const ProgressData& r) { EXPECT_EQ(r.Location, 0); }},
    {"region without towns", "Country", [](ProgressData& r) { r.Country = 99; },
     [](const ProgressData& r) { EXPECT_EQ(r.Country, 0); }},
    {"region at the 32-bit limit", "Country", [](ProgressData& r) { r.Country = INT32_MAX; },
     [](const ProgressData& r) { EXPECT_EQ(r.Country, 0); }},
    {"unknown first-launch state", "Ferst_launch", [](ProgressData& r) { r.Ferst_launch = 7; },
     [](const ProgressData& r) { EXPECT_EQ(r.Ferst_launch, 2); }},
    {"money near the limit", "Money", [](ProgressData& r) { r.Money = INT32_MAX; },
     [](const ProgressData& r) { EXPECT_EQ(r.Money, SavedLimits::kMaxCount); }},
    {"negative tickets", "Tickets", [](ProgressData& r) { r.Tickets = -5; },
     [](const ProgressData& r) { EXPECT_EQ(r.Tickets, 0); }},
    {"negative cartridges", "b3", [](ProgressData& r) { r.b3 = INT32_MIN; },
     [](const ProgressData& r) { EXPECT_EQ(r.b3, 0); }},
    {"negative barricade hit points", "BarricadHp", [](ProgressData& r) { r.BarricadHp = -40; },
     [](const ProgressData& r) { EXPECT_EQ(r.BarricadHp, 0); }},
    {"hit points above the barricade's maximum", "BarricadHp",
     [](ProgressData& r) {
         // The maximum of the hit points depends on the barricade level, so the level is set too.
         // At level 2 the 5000 is cut to 100, while the sound record further down keeps 400 at
         // level 8.
         r.upgrade_barricade = 2;
         r.BarricadHp = 5000;
     },
     [](const ProgressData& r) { EXPECT_EQ(r.BarricadHp, 100); }},
    {"barricade level beyond the highest", "upgrade_barricade", [](ProgressData& r) { r.upgrade_barricade = 40; },
     [](const ProgressData& r) { EXPECT_EQ(r.upgrade_barricade, 8); }},
    {"barricade level 0", "upgrade_barricade", [](ProgressData& r) { r.upgrade_barricade = 0; },
     [](const ProgressData& r) { EXPECT_EQ(r.upgrade_barricade, 1); }},
    {"weapon level of the 32-bit minimum", "UpgradeWeapon",
     [](ProgressData& r) { r.UpgradeWeapon = "0/-2147483648/0/0/0/0/0/0/0/0/0/"; },
     [](const ProgressData& r) { EXPECT_EQ(r.UpgradeWeapon, "0/0/0/0/0/0/0/0/0/0/0/"); }},
    {"short upgrade list", "UpgradeWeapon", [](ProgressData& r) { r.UpgradeWeapon = "3/4/"; },
     [](const ProgressData& r) { EXPECT_EQ(r.UpgradeWeapon, "3/4/0/0/0/0/0/0/0/0/0/"); }},
    {"empty roster item", "EnemyTown0",
     [](ProgressData& r) { r.EnemyTown0 = "0//0,1,5,6/0,1,2,5,6,7/0,1,2,3,4,5,6,7,8/3,4,7,8/"; },
     [](const ProgressData& r) { EXPECT_EQ(r.EnemyTown0, ProgressData().EnemyTown0); }},
    {"roster of unknown kinds", "EnemyTown0",
     [](ProgressData& r) { r.EnemyTown0 = "0/0,1,5/0,1,5,6/0,1,2,5,6,7/0,1,2,3,4,5,6,7,8/99,x,-1/"; },
     [](const ProgressData& r) { EXPECT_EQ(r.EnemyTown0, ProgressData().EnemyTown0); }},
    {"roster with one unknown kind", "EnemyTown0",
     [](ProgressData& r) { r.EnemyTown0 = "0,12/0,1,5/0,1,5,6/0,1,2,5,6,7/0,1,2,3,4,5,6,7,8/3,4,7,8/"; },
     [](const ProgressData& r) { EXPECT_EQ(r.EnemyTown0, ProgressData().EnemyTown0); }},
    {"rosters missing", "EnemyTown0", [](ProgressData& r) { r.EnemyTown0.clear(); },
     [](const ProgressData& r) { EXPECT_EQ(r.EnemyTown0, ProgressData().EnemyTown0); }},
    {"loadout weapon not owned", "ChoseWeapon", [](ProgressData& r) { r.ChoseWeapon = "4/0/"; },
     [](const ProgressData& r) { EXPECT_EQ(r.ChoseWeapon, "0/0/"); }},
    {"loadout weapon beyond the list", "ChoseWeapon",
     [](ProgressData& r) {
         // Weapons 0 and 1 are owned, so the first slot keeps its 1. The list has eleven items,
         // indices 0 to 10, so 11 points past its end and that slot falls back to weapon 0.
         r.Weapon = "1/1/0/0/0/0/0/0/0/0/0/";
         r.ChoseWeapon = "1/11/";
     },
     [](const ProgressData& r) { EXPECT_EQ(r.ChoseWeapon, "1/0/"); }},
    {"basic weapon not owned", "Weapon", [](ProgressData& r) { r.Weapon = "0/1/0/0/0/0/0/0/0/0/0/"; },
     [](const ProgressData& r) { EXPECT_EQ(r.Weapon, "1/1/0/0/0/0/0/0/0/0/0/"); }},
    {"trap plan of the wrong length and codes", "Traps_position", [](ProgressData& r) { r.Traps_position = "2x009"; },
     [](const ProgressData& r) { EXPECT_EQ(r.Traps_position, "20000200002000020000"); }},
    {"more people than the squad holds", "People",
     [](ProgressData& r) {
         // The position text has two places marked 1, so a count of 3 is read as 2. The count
         // follows the positions, not the other way round.
         r.People_position = "1100";
         r.People = 3;
     },
     [](const ProgressData& r) { EXPECT_EQ(r.People, 2); }},
    {"population beyond the limit", "TownPeople0",
     [](ProgressData& r) { r.TownPeople0 = "5600/4300/-2147483648/2700/1700/1300/"; },
     [](const ProgressData& r) {
         // Population may be negative, so the bound applies on both sides: the 32-bit minimum
         // becomes minus kMaxCount and keeps its sign instead of turning into 0.
         EXPECT_EQ(r.TownPeople0, "5600/4300/-" + std::to_string(SavedLimits::kMaxCount) + "/2700/1700/1300/");
     }},
    {"level progress beyond the location's levels", "locationsProgress entry 0",
     [](ProgressData& r) { (*r.locations)[0].UnlockLevelId = 5000; },
     [](const ProgressData& r) { EXPECT_EQ((*r.locations)[0].UnlockLevelId, 30); }},
    {"level progress of an unknown location and one missing", "locationsProgress",
     [](ProgressData& r) { (*r.locations)[5].Id = 77; },
     [](const ProgressData& r) {
         // The entry with Id 77 gives way to one for the missing location 5 at progress 0, so the
         // size stays six. Entry 0 still has its 3, which shows that the sound entries are not
         // reset along with the bad one.
         ASSERT_EQ(r.locations->size(), 6u);
         EXPECT_EQ((*r.locations)[5].Id, 5);
         EXPECT_EQ((*r.locations)[5].UnlockLevelId, 0);
         EXPECT_EQ((*r.locations)[0].UnlockLevelId, 3);
     }},
};

TEST(SavedRanges, EachValueOutOfRangeIsReadIntoItAndLoggedWithItsKey) {
    engine::Log::setEcho(false);
    SavedLimits limits;
    // With 30 levels in a location the highest progress accepted is 30, not 29: the case with 5000
    // is cut to 30.
    limits.levelsPerLocation = {30, 30, 30, 30, 30, 30};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ProgressData r = savedRecord();
        c.damage(r);
        // Drops lines from the case before, which could otherwise satisfy the search for the key.
        engine::Log::takeNew();
        // At least one repair, not exactly one, so a case may lead to more than one corrected
        // value.
        EXPECT_GE(readIntoRange(r, limits), 1);
        c.check(r);
        bool named = false;
        for (const engine::LogLine& line : engine::Log::takeNew())
            named = named || (line.level == engine::LogLevel::Error && line.text.find(c.key) != std::string::npos);
        EXPECT_TRUE(named) << "no error line names " << c.key;
        // The repair has to be stable: its own output must count as sound, or the same record
        // would be corrected and logged again on the next read.
        EXPECT_EQ(readIntoRange(r, limits), 0) << "a record read into range stays as it is";
    }
    engine::Log::setEcho(true);
}

TEST(SavedRanges, SoundRecordsPassUntouched) {
    engine::Log::setEcho(false);
    engine::Log::takeNew();
    ProgressData fresh = savedRecord();
    ProgressData played = savedRecord();
    played.Money = 123456;
    played.Location = 5;
    played.BarricadHp = 400;
    played.upgrade_barricade = 8;
    played.Weapon = "1/1/0/1/0/0/0/0/0/0/1/";
    // Both picks are owned: the weapon list above has a 1 at indices 0, 1, 3 and 10. The order of
    // the slots is free, so 10 before 3 is sound.
    played.ChoseWeapon = "10/3/";
    played.UpgradeWeapon = "0/12/0/4/0/0/0/0/0/0/1/";
    played.TownPeople0 = "5600/-300/1100/2700/1700/1300/";
    // A seventh item behind the six rosters is tolerated and kept, even though it is not a list of
    // kinds.
    played.EnemyTown0 = "0/0,1/0,1,5,6/0,1,2,5,6,7/8/3,4,7,8/extra/";
    played.Traps_position = "21003200004000020005";
    played.People_position = "1010";
    // Matches the two places marked 1 in the position text, so no correction is due.
    played.People = 2;
    for (ProgressData* r : {&fresh, &played}) {
        // readIntoRange changes the record in place, so the comparison needs a copy taken first.
        const ProgressData before = *r;
        // Called without limits here, and the progress of 3 in location 0 still passes.
        EXPECT_EQ(readIntoRange(*r), 0);
        EXPECT_TRUE(ProgressData::sameContent(*r, before));
    }
    EXPECT_TRUE(engine::Log::takeNew().empty());
    engine::Log::setEcho(true);
}

}  // namespace
