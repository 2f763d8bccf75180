// The fight director: set-up from the record, the spawn draws and the roster, the clearing
// wait and the reward offer, the rewards of a collect, the population, the defeat, and the
// rosters and records that are not what the game writes.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "game/core/boot/SceneIds.h"
#include "game/services/AnalyticsSdk.h"

using Project::Core::StaticData::Services::GameplayStaticData;
using testsupport::BattleFixture;

namespace {

// Every location pays by group: group g pays 100 (g + 1) coins, g + 1 tickets and
// 10 (g + 1) gas.
GameplayStaticData groupPayingData() {
    // Levels run ten to a group, so level 25 falls in group 2 and pays 300 coins, 3 tickets and 30
    // gas. The amounts differ from group to group, so a reward read from the wrong group shows up
    // in the sums the tests compare.
    GameplayStaticData data;
    data.locations.resize(6);
    for (auto& location : data.locations)
        for (int g = 0; g < 4; ++g) location.levelGroups.push_back({"bg", 100 * (g + 1), g + 1, 10 * (g + 1)});
    return data;
}

// The names keep the order in which the events were sent, so comparing the result with a list
// checks order and number as well as the names.
std::vector<std::string> sentEventNames() {
    std::vector<std::string> names;
    for (const auto& e : game::AnalyticsSdk::sent()) names.push_back(e.name);
    return names;
}

// A town without an entry gives -1, which no test expects as an unlock level, so a missing entry
// fails the comparison instead of passing as level 0.
int unlockOf(BattleFixture& f, int id) {
    for (const auto& e : f.progress().Locations())
        if (e.Id == id) return e.UnlockLevelId;
    return -1;
}

// ---- set-up

TEST(SpawnerSetUp, EnemyCountByTownAndInTheFirstFight) {
    struct Case {
        bool firstFight;
        int town;
        int enemies;
        int location;  // the director's town number + 1
    };
    // The first fight does not look at the town in the record: towns 0 and 3 both give 30 enemies
    // and location 5. Later fights take both numbers from the town, as with town 2, which gives 44
    // enemies and location 3.
    const Case cases[] = {{true, 0, 30, 5},  {true, 3, 30, 5},  {false, 0, 20, 1}, {false, 1, 32, 2},
                          {false, 2, 44, 3}, {false, 3, 47, 4}, {false, 4, 53, 5}, {false, 5, 60, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE("town " + std::to_string(c.town) + (c.firstFight ? " first fight" : ""));
        BattleFixture f;
        // Only the later fights go through afterFirstFight; for a first fight the town alone is
        // written, so that the rest of the record still says that no fight has been fought.
        if (!c.firstFight)
            f.afterFirstFight(c.town);
        else
            f.record().Location = c.town;
        auto d = f.addDirector();
        f.frames(1);
        EXPECT_EQ(d.director->ZombiCount, c.enemies);
        EXPECT_EQ(d.director->LocationNumber(), c.location);
        EXPECT_EQ(d.director->CountryNumber(), c.firstFight ? 5 : 1);
        EXPECT_EQ(d.coins->text(), "0");
    }
}

TEST(SpawnerSetUp, TheMannedSquadPositionsComeOut) {
    // Character p of the text mans position p. The text "01" is shorter than the squad: position 1
    // comes out, and the two positions without a character stay empty.
    const std::pair<const char*, std::array<bool, 4>> cases[] = {{"1010", {true, false, true, false}},
                                                                 {"0000", {false, false, false, false}},
                                                                 {"1111", {true, true, true, true}},
                                                                 {"01", {false, true, false, false}}};
    for (const auto& [squad, manned] : cases) {
        SCOPED_TRACE(squad);
        BattleFixture f;
        f.afterFirstFight();
        f.record().People_position = squad;
        auto d = f.addDirector();
        f.frames(1);
        for (std::size_t p = 0; p < 4; ++p) EXPECT_EQ(d.people[p]->activeSelf(), manned[p]) << p;
    }
}

TEST(SpawnerSetUp, TheBackdropIsTheFirstFightsOrThatOfThePickedLevelsGroup) {
    {
        // No frame runs before these checks: the backdrop has to be in place as soon as
        // addDirector returns, unlike the counts and the squad, which the tests above read after
        // one frame.
        BattleFixture f;
        auto d = f.addDirector();
        EXPECT_EQ(d.background->image, "fixed_bg4");
    }
    {
        BattleFixture f;
        // Level 25 of town 3 lies in group 25 / 10 = 2, hence the 2 at the end of the expected
        // image name.
        f.afterFirstFight(3, 25);
        auto d = f.addDirector();
        EXPECT_EQ(d.background->image, "bg_town3_group2");
    }
    {
        BattleFixture f;
        // 45 / 10 gives group 4 while the groups run from 0 to 3, so no group image can be picked
        // and an error must be logged.
        f.afterFirstFight(3, 45);  // beyond the town's four groups
        auto d = f.addDirector();
        EXPECT_EQ(d.background->image, "scene_backdrop");
        EXPECT_FALSE(f.errors().empty());
    }
}

// ---- spawn draws and the roster

TEST(SpawnerDraws, ChanceAndKindsPerTown) {
    // The chance is the share of draws that send an enemy at all; the kinds listed then share
    // those enemies equally. From town 0 on, the chance grows by 0.01 a town, so town 3 has 0.65 +
    // 0.03 = 0.68.
    struct Case {
        const char* name;
        bool firstFight;
        int town;
        double chance;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {"first fight", true, 0, 0.65, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"town 0", false, 0, 0.65, {0}},
        {"town 1", false, 1, 0.66, {0, 1, 5}},
        {"town 2", false, 2, 0.67, {0, 1, 5, 6}},
        {"town 3", false, 3, 0.68, {0, 1, 2, 5, 6, 7}},
        {"town 5", false, 5, 0.70, {3, 4, 7, 8}},
    };
    // With 4000 draws at a chance of 0.65 the measured share has a standard deviation of about
    // 0.0075, so the tolerance of 0.025 below is a little over three of them. Fewer draws would
    // need a wider tolerance to keep the test from failing by chance.
    constexpr int kDraws = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f;
        if (!c.firstFight) f.afterFirstFight(c.town);
        auto d = f.addDirector([&](spawner& s) {
            for (int k = 0; k < 9; ++k) s.prefzomby[static_cast<std::size_t>(k)] = f.countingTemplate(k);
        });
        // Frames of two game seconds: a draw every second frame, and few physics steps.
        f.world().setTimeScale(20);
        f.world().time().fixedDeltaTime = 1.f;
        f.frames(1, 0.1f);  // set-up; the first countdown runs out
        constexpr int kPlenty = 1'000'000;
        // This has to follow the first frame, because the set-up writes the town's own count. Town
        // 0 would run out after 20 enemies, long before the 4000 draws are done.
        d.director->ZombiCount = kPlenty;
        f.frames(2 * kDraws, 0.1f);

        int total = 0;
        for (int n : f.placed) total += n;
        // Each enemy sent takes one off the count, and a draw that sends nothing leaves it alone.
        EXPECT_EQ(d.director->ZombiCount, kPlenty - total);
        EXPECT_NEAR(static_cast<double>(total) / kDraws, c.chance, 0.025);
        for (int k = 0; k < 9; ++k) {
            const bool listed = std::find(c.kinds.begin(), c.kinds.end(), k) != c.kinds.end();
            // A kind outside the roster must not appear even once, so it is compared with zero
            // exactly and skips the tolerance that the listed kinds get.
            if (!listed) {
                EXPECT_EQ(f.placed[static_cast<std::size_t>(k)], 0) << "kind " << k;
                continue;
            }
            EXPECT_NEAR(static_cast<double>(f.placed[static_cast<std::size_t>(k)]) / total,
                        1.0 / static_cast<double>(c.kinds.size()), 0.04)
                << "kind " << k;
        }
    }
}

TEST(SpawnerDraws, AFightSendsExactlyItsEnemiesAtTheDirectorsSpot) {
    BattleFixture f;
    f.afterFirstFight(0);
    // Town 0 lists kind 0 only, so one template is enough for the whole fight.
    auto d = f.addDirector([&](spawner& s) { s.prefzomby[0] = f.countingTemplate(0); });
    ASSERT_TRUE(f.runUntil([&] { return d.director->ZombiCount == 0; }, 120.f));
    EXPECT_EQ(f.placed[0], 20);
    for (engine::GameObject* o : f.world().findAllWithTag("counted")) {
        EXPECT_EQ(o->transform().position2(), BattleFixture::kSpawn);
        EXPECT_EQ(o->name(), "kind0(Clone)");
    }
}

// ---- clearing wait and the reward offer

class SpawnerClearing : public ::testing::Test {
protected:
    void SetUp() override {
        f.afterFirstFight(0);
        // One enemy in town 0 keeps the wait for the last spawn short. It carries the tag "zoombi"
        // because that is what the clearing check looks for; with another tag the field would
        // count as empty from the start.
        d = f.addDirector([&](spawner& s) {
            s.zombicount[0] = 1;
            s.prefzomby[0] = f.countingTemplate(0, "zoombi");
        });
        ASSERT_TRUE(f.runUntil([&] { return d.director->ZombiCount == 0; }, 60.f));
        // The loop stops on the frame in which the last enemy went out, so the tests can measure
        // the checks from this moment.
        lastSpawn = f.now();
        enemy = f.world().findWithTag("zoombi");
        ASSERT_NE(enemy, nullptr);
    }
    bool won() const { return d.panelWin->activeSelf(); }

    // The director's parts and the enemy live in the world of f, so f is declared first and
    // outlives both members that refer to them. A test that destroys the enemy must not use the
    // pointer afterwards.
    BattleFixture f;
    BattleFixture::Director d;
    double lastSpawn = 0;
    engine::GameObject* enemy = nullptr;
};

TEST_F(SpawnerClearing, TheFieldIsCheckedASecondAfterTheLastSpawnThenEveryFourSeconds) {
    // Counted from the last spawn, the checks fall at 1 and 5 seconds. The two runs end at 2.5
    // seconds, after the first check has met the enemy; the enemy then goes, but the victory still
    // waits for the check at 5 seconds.
    f.run(0.5f);
    EXPECT_EQ(d.offer->text(), "0");
    f.run(2.0f);
    EXPECT_FALSE(won());  // the check a second after the spawn found the enemy
    f.world().destroy(*enemy);
    ASSERT_TRUE(f.runUntil([&] { return won(); }, 4.f));
    EXPECT_NEAR(f.now() - lastSpawn, 5.0, 4.5 / 60);  // each countdown ends on a frame
    EXPECT_TRUE(d.director->timer);
    EXPECT_EQ(d.canvas->sortingOrder, 10);
}

TEST_F(SpawnerClearing, AFallenEnemyNoLongerHoldsTheVictoryBack) {
    // The object stays in the world and only its tag changes, so the check has to go by the tag.
    // The two second limit below leaves room for the first check but not for the second, four
    // seconds later.
    enemy->setTag("dead");
    ASSERT_TRUE(f.runUntil([&] { return won(); }, 2.f));
    EXPECT_NEAR(f.now() - lastSpawn, 1.0, 2.5 / 60);
}

TEST_F(SpawnerClearing, TheOfferCountsDownAndHidesTwoPointFourSecondsAfterTheVictory) {
    f.world().destroy(*enemy);
    ASSERT_TRUE(f.runUntil([&] { return won(); }, 2.f));
    const double victory = f.now();
    EXPECT_EQ(d.offer->text(), "3");
    f.run(1.0f);
    EXPECT_EQ(d.offer->text(), "2");
    EXPECT_TRUE(d.buttonOffer->activeSelf());
    ASSERT_TRUE(f.runUntil([&] { return !d.buttonOffer->activeSelf(); }, 3.f));
    EXPECT_NEAR(f.now() - victory, 2.4, 0.03);
    // Three more seconds would take a countdown that was still running far below zero, so a value
    // just under zero shows that it ended on the frame where it ran out.
    f.run(3.f);
    EXPECT_EQ(d.offer->text(), "0");
    EXPECT_LE(d.director->timespawn, 0.f);
    EXPECT_GT(d.director->timespawn, -0.1f);  // the countdown stopped
}

// ---- rewards of a collect

struct RewardCase {
    // ferstLaunch and isFirstFight are set apart because they can disagree: 1 with true is the
    // real first fight, 2 with true is its scene fought again. The coins, tickets and gas are what
    // the collect adds to the amounts already held, with any doubling included.
    const char* name;
    int ferstLaunch;    // in the record
    bool isFirstFight;  // on the director
    int town, level, unlockBefore;
    bool doubled;  // Nextscenewithmoney
    int coins, tickets, gas, unlockAfter;
    bool populationWritten;
    std::vector<std::string> events;
};

class SpawnerRewards : public ::testing::TestWithParam<RewardCase> {};

TEST_P(SpawnerRewards, ACollectPaysTheLevelAndSaves) {
    const RewardCase& c = GetParam();
    BattleFixture f;
    f.staticData().SetGameplay(groupPayingData());
    f.record().Ferst_launch = c.ferstLaunch;
    f.record().Location = c.town;
    f.progress().SetCurrentLevel(c.town, c.level);
    for (auto& e : f.progress().Locations())
        if (e.Id == c.town) e.UnlockLevelId = c.unlockBefore;
    f.record().Money = 500;
    f.record().Tickets = 7;
    f.record().Gas = 3;
    // Kept as a copy before the director exists, so that the check at the end can tell whether the
    // collect rewrote the text.
    const std::string people = f.record().TownPeople0;
    f.addBarricade();
    f.addPlayer();
    auto d = f.addDirector([&](spawner& s) { s.isFirstFight = c.isFirstFight; });
    // The set-up has to run before the collect, since the director takes the money held at the
    // start of the fight there.
    f.frames(1);

    if (c.doubled)
        d.director->Nextscenewithmoney();
    else
        d.director->Nextscene();
    f.frames(1);

    EXPECT_EQ(f.record().Money, 500 + c.coins);
    EXPECT_EQ(f.record().Tickets, 7 + c.tickets);
    EXPECT_EQ(f.record().Gas, 3 + c.gas);
    EXPECT_EQ(unlockOf(f, c.town), c.unlockAfter);
    EXPECT_EQ(f.record().Ferst_launch, 2);
    EXPECT_EQ(f.record().TownPeople0 != people, c.populationWritten);
    EXPECT_EQ(sentEventNames(), c.events);
    // Saved and flushed, and the town scene is loaded.
    EXPECT_EQ(f.store().getInt("Money"), 500 + c.coins);
    // Read back from the store and not from the record, to show that the collect wrote the values
    // out itself.
    EXPECT_EQ(f.store().getInt("Ferst_launch"), 2);
    EXPECT_EQ(f.world().sceneIndex(), SceneIds::kTown);
}

// Traced for open_level_doubled_gas_once: level 15 is in group 1, which pays 200 coins, 2 tickets
// and 20 gas. Doubling gives 400 and 4 but leaves the gas at 20, and since level 15 was the open
// one, the unlock moves to 16. In replay_pays_no_gas level 3 lies below the unlock of 15, so there
// is no gas and the unlock stays. The first fight pays a fixed 1000 coins and 5 tickets whatever
// the groups say.
INSTANTIATE_TEST_SUITE_P(
    Fights, SpawnerRewards,
    ::testing::Values(
        RewardCase{"first_fight",
                   1,
                   true,
                   0,
                   0,
                   0,
                   false,
                   1000,
                   5,
                   0,
                   0,
                   false,
                   {"success_tutorial_first", "success_level_0"}},
        RewardCase{"first_fight_doubled",
                   1,
                   true,
                   0,
                   0,
                   0,
                   true,
                   2000,
                   10,
                   0,
                   0,
                   false,
                   {"success_tutorial_first", "success_level_0"}},
        // The first-battle scene fought again after a replay: its rewards, never gas.
        RewardCase{"first_battle_scene_again", 2, true, 0, 0, 0, false, 1000, 5, 0, 0, true, {"success_level_0"}},
        RewardCase{"open_level", 2, false, 0, 0, 0, false, 100, 1, 10, 1, true, {"success_level_0"}},
        RewardCase{
            "open_level_doubled_gas_once", 2, false, 2, 15, 15, true, 400, 4, 20, 16, true, {"success_level_15"}},
        RewardCase{"replay_pays_no_gas", 2, false, 2, 3, 15, false, 100, 1, 0, 15, true, {"success_level_3"}},
        RewardCase{"all_levels_won", 2, false, 4, 39, 40, false, 400, 4, 0, 40, true, {"success_level_39"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpawnerRewardsMore, CoinsAreAddedToTheMoneyHeldAtTheStartOfTheFight) {
    BattleFixture f;
    f.staticData().SetGameplay(groupPayingData());
    f.afterFirstFight(0);
    f.record().Money = 500;
    auto d = f.addDirector();
    f.frames(1);
    // With 9999 as the base the sum would be 10099; the 600 expected is the 500 held at the set-up
    // plus the 100 of group 0.
    f.record().Money = 9999;  // changed during the fight: not the base of the reward
    d.director->Nextscene();
    EXPECT_EQ(f.record().Money, 600);
}

// A level's reward shows from the first kill; the first fight's fixed reward only with its
// victory, so that a new player does not read it as earned at the start.
TEST(SpawnerRewardsMore, TheRewardLabelsShowOneCollectFromTheFirstKillOrTheFirstFightsVictory) {
    for (bool first : {true, false}) {
        BattleFixture f;
        f.staticData().SetGameplay(groupPayingData());
        if (!first) f.afterFirstFight(1, 25);
        auto d = f.addDirector([&](spawner& s) { s.isFirstFight = first; });
        f.frames(1);
        const std::string ticketsBefore = d.tickets->text();
        // The argument must not reach the labels: 12345 appears nowhere, and the level's own 300
        // coins do, from level 25 in group 2.
        d.director->Money(12345);
        EXPECT_EQ(d.coins->text(), first ? "0" : "300") << first;
        EXPECT_EQ(d.coins2->text(), first ? "" : "300") << first;
        EXPECT_EQ(d.tickets->text(), first ? ticketsBefore : "3") << first;

        d.director->ZombiCount = 0;  // every enemy out and none standing: the victory
        ASSERT_TRUE(f.runUntil([&] { return d.panelWin->activeSelf(); }, 2.f));
        EXPECT_EQ(d.coins->text(), first ? "1000" : "300") << first;
        EXPECT_EQ(d.coins2->text(), d.coins->text()) << first;
        EXPECT_EQ(d.tickets->text(), first ? "5" : "3") << first;
    }
}

TEST(SpawnerRewardsMore, ASecondCollectInTheSameFramePaysNothingMore) {
    BattleFixture f;
    f.staticData().SetGameplay(groupPayingData());
    f.afterFirstFight(0);
    auto d = f.addDirector();
    f.frames(1);
    // All three calls come before the next frame, so the scene change cannot be what stops the
    // later ones. Only the first may count: a second payment would raise the 100 coins, another
    // win could move the unlock past 1, and a second event would be sent.
    d.director->Nextscene();
    d.director->Nextscenewithmoney();
    d.director->NextsceneLose();
    f.frames(1);
    EXPECT_EQ(f.record().Money, 100);
    EXPECT_EQ(f.record().Tickets, 1);
    EXPECT_EQ(f.record().Gas, 10);
    EXPECT_EQ(unlockOf(f, 0), 1);
    EXPECT_EQ(sentEventNames().size(), 1u);
}

TEST(SpawnerRewardsMore, TheBarricadesHitPointsAreSavedAndZeroWhenItIsGone) {
    for (int left : {37, 0}) {
        BattleFixture f;
        f.afterFirstFight(0);
        // The record starts at 80, a value neither round expects, so a collect that left the old
        // number in place would fail.
        f.record().BarricadHp = 80;
        Barricada& b = f.addBarricade();
        auto d = f.addDirector();
        f.frames(1);
        // With 0 the barricade is gone after the next frame, and b must not be touched from then
        // on. The director has to save 0 without a barricade to ask.
        b.health = left;
        f.frames(1);  // a broken barricade removes itself
        d.director->Nextscene();
        EXPECT_EQ(f.record().BarricadHp, left);
    }
}

// The first fight lends a barricade of 175 hit points; the save keeps no more than the
// player's own barricade holds (50 a level), after a victory as after a defeat.
TEST(SpawnerRewardsMore, TheFirstFightSavesNoMoreHitPointsThanTheSavedBarricadeHolds) {
    struct Case {
        bool firstFight;
        bool won;
        int level;
        int left;
        int saved;
    };
    // The saved value is the smaller of what is left and 50 times the level: 175 left at level 1
    // gives 50, at level 3 it gives 150, and 30 left stays 30. In the last case, a later fight, 45
    // is already below the 50 of level 1.
    for (const Case& c : {Case{true, true, 1, 175, 50}, Case{true, false, 1, 120, 50}, Case{true, true, 1, 30, 30},
                          Case{true, true, 3, 175, 150}, Case{false, true, 1, 45, 45}}) {
        SCOPED_TRACE(std::to_string(c.firstFight) + " " + std::to_string(c.won) + " " + std::to_string(c.left));
        BattleFixture f;
        if (!c.firstFight) f.afterFirstFight(0);
        f.record().upgrade_barricade = c.level;
        Barricada& b = f.addBarricade();
        f.addPlayer();
        auto d = f.addDirector([&](spawner& s) { s.isFirstFight = c.firstFight; });
        f.frames(1);
        b.health = c.left;
        if (c.won)
            d.director->Nextscene();
        else
            d.director->NextsceneLose();
        EXPECT_EQ(f.record().BarricadHp, c.saved);
        EXPECT_EQ(f.store().getInt("BarricadHp"), c.saved);
    }
}

// ---- population

TEST(SpawnerPopulation, AVictoryTakesTheFightsEnemiesOffTheTown) {
    BattleFixture f;
    f.afterFirstFight(2);
    // Town 2 is the third number and sends 44 enemies: 1100 - 44 = 1056, then 1056 - 44 = 1012.
    // Both rounds use the same record, so the second fight has to start from what the first one
    // saved.
    for (const char* expected : {"5600/4300/1056/2700/1700/1300/", "5600/4300/1012/2700/1700/1300/"}) {
        auto d = f.addDirector();
        f.frames(1);
        d.director->Nextscene();
        f.frames(1);
        EXPECT_EQ(f.record().TownPeople0, expected);
    }
}

TEST(SpawnerPopulation, ThePopulationMayFallBelowZero) {
    BattleFixture f;
    f.afterFirstFight(0);
    // Town 0 loses its 20 enemies each time: 30 - 20 = 10, then 10 - 20 = -10. The result is not
    // held at zero, and the minus sign must survive being written to the text and read back.
    f.record().TownPeople0 = "30/1/2/3/4/5/";
    for (const char* expected : {"10/1/2/3/4/5/", "-10/1/2/3/4/5/"}) {
        auto d = f.addDirector();
        f.frames(1);
        d.director->Nextscene();
        f.frames(1);
        EXPECT_EQ(f.record().TownPeople0, expected);
    }
}

TEST(SpawnerPopulation, TheFirstFightAndOtherRegionsLeaveThePopulationsAlone) {
    for (int region : {0, 1}) {
        BattleFixture f;
        f.record().Country = region;
        if (region != 0) f.afterFirstFight(2);
        const std::string before = f.record().TownPeople0;
        auto d = f.addDirector([&](spawner& s) { s.isFirstFight = region == 0; });
        f.frames(1);
        d.director->Nextscene();
        EXPECT_EQ(f.record().TownPeople0, before) << "region " << region;
        // The director's own copy is lowered all the same.
        EXPECT_EQ(d.director->TownPeople,
                  region == 0 ? "5600/4300/1100/2700/1647/1300/" : "5600/4300/1056/2700/1700/1300/");
    }
}

// ---- defeat

TEST(SpawnerDefeat, ADefeatLosesTheSquadKeepsTheBarricadeAndPaysNothing) {
    // Both values run the same checks, as a lost first fight also ends the first launch:
    // Ferst_launch goes from 1 to 2 although nothing was won.
    for (int ferst : {1, 2}) {
        SCOPED_TRACE("Ferst_launch " + std::to_string(ferst));
        BattleFixture f;
        if (ferst == 2) f.afterFirstFight(1);
        f.record().People_position = "1101";
        f.record().Money = 500;
        const auto before = f.record();
        Barricada& b = f.addBarricade();
        f.addPlayer();
        auto d = f.addDirector();
        f.frames(1);
        // 37 is below the 50 hit points of a level 1 barricade, so the limit on what the first
        // fight saves does not alter it.
        b.health = 37;
        d.director->NextsceneLose();
        f.frames(1);

        EXPECT_EQ(f.record().People_position, "0000");
        EXPECT_EQ(f.record().BarricadHp, 37);
        EXPECT_EQ(f.record().Ferst_launch, 2);
        EXPECT_EQ(f.record().Money, before.Money);
        EXPECT_EQ(f.record().Tickets, before.Tickets);
        EXPECT_EQ(f.record().Gas, before.Gas);
        EXPECT_EQ(f.record().TownPeople0, before.TownPeople0);
        EXPECT_EQ(f.progress().Locations(), *before.locations);
        EXPECT_TRUE(sentEventNames().empty());
        EXPECT_EQ(f.store().getString("People_position"), "0000");
        EXPECT_EQ(f.world().sceneIndex(), SceneIds::kTown);
    }
}

// ---- rosters and records the game never writes

TEST(SpawnerRoster, BadPiecesOfAnEnemyListAreSkippedAndLogged) {
    std::vector<engine::TemplatePtr> templates(9, engine::makeTemplate("z", [](engine::GameObject&) {}));
    // The index in the list is the enemy kind, so kinds 0 to 8 exist and kind 5 has nothing to
    // send. That is why "0,1,5" yields 0 and 1 with one error.
    templates[5] = nullptr;
    struct Case {
        const char* item;
        std::vector<int> roster;
        std::size_t errors;
    };
    // A bad piece costs one error and only itself; the good ones around it stay in order. Repeats
    // are kept, and spaces around a number are ignored. "1.5" is dropped whole instead of being
    // read as 1, "9" is one past the last kind, and the comma at the end of "4," leaves an empty
    // piece that is logged.
    const Case cases[] = {
        {"3,4,7,8", {3, 4, 7, 8}, 0},
        {"0,0,2", {0, 0, 2}, 0},
        {" 2 , 3", {2, 3}, 0},
        {"0,1,5", {0, 1}, 1},
        {"", {}, 1},
        {"a,2", {2}, 1},
        {"1,,2", {1, 2}, 1},
        {"9", {}, 1},
        {"-1", {}, 1},
        {"99999999999", {}, 1},
        {"1.5,2", {2}, 1},
        {"4,", {4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Takes away what was logged before, so that the count below holds only the errors of this
        // item.
        engine::Log::takeNew();
        EXPECT_EQ(spawner::ParseRoster(c.item, templates), c.roster);
        std::size_t errors = 0;
        for (const auto& line : engine::Log::takeNew()) errors += line.level == engine::LogLevel::Error;
        EXPECT_EQ(errors, c.errors);
    }
}

TEST(SpawnerRoster, ATownWithoutEnemyKindsSpawnsNothingAndGoesOnToItsVictory) {
    // The lists are split at the slashes, one for each town. The first text ends after town 1, the
    // second has no number for town 1, the third has an empty list there, and the last has no
    // lists at all.
    const std::pair<const char*, int> cases[] = {
        {"0/0,1,5/", 3},  // too short for town 3
        {"0/x,y/0/0/0/0/", 1},
        {"0//0/0/0/0/", 1},
        {"", 0},
    };
    for (const auto& [lists, town] : cases) {
        SCOPED_TRACE(lists);
        BattleFixture f;
        f.afterFirstFight(town);
        f.record().EnemyTown0 = lists;
        auto d = f.addDirector([&](spawner& s) {
            // The tag is the one the clearing check looks for, so an enemy sent by mistake would
            // hold the victory back as well as show up in the total.
            for (int k = 0; k < 9; ++k) s.prefzomby[static_cast<std::size_t>(k)] = f.countingTemplate(k, "zoombi");
        });
        f.frames(1);
        // The count has to drop to zero with the roster: left at the town's number, it would wait
        // for enemies that can never be sent, and the victory would not come.
        EXPECT_EQ(d.director->ZombiCount, 0);
        EXPECT_TRUE(d.director->randommonstr.empty());
        EXPECT_FALSE(f.errors().empty());
        ASSERT_TRUE(f.runUntil([&] { return d.panelWin->activeSelf(); }, 2.f));
        int total = 0;
        for (int n : f.placed) total += n;
        EXPECT_EQ(total, 0);
        // The victory is collected as usual.
        d.director->Nextscene();
        EXPECT_EQ(f.record().Ferst_launch, 2);
    }
}

TEST(SpawnerRoster, AKindWithoutATemplateIsNeverSent) {
    BattleFixture f;
    f.afterFirstFight(1);  // "0,1,5"
    auto d = f.addDirector([&](spawner& s) {
        for (int k = 0; k < 9; ++k) s.prefzomby[static_cast<std::size_t>(k)] = f.countingTemplate(k);
        // Kind 1 is in the town's list but has no template. It leaves the roster, while enemyhere
        // below still holds the list as it was read.
        s.prefzomby[1] = nullptr;
    });
    f.frames(1);
    EXPECT_EQ(d.director->randommonstr, (std::vector<int>{0, 5}));
    EXPECT_EQ(d.director->enemyhere, "0,1,5,");
    ASSERT_TRUE(f.runUntil([&] { return d.director->ZombiCount == 0; }, 200.f));
    EXPECT_EQ(f.placed[1], 0);
    // The fight keeps its full 32 enemies; the share of the missing kind goes to the other two.
    EXPECT_EQ(f.placed[0] + f.placed[5], 32);
}

TEST(SpawnerRoster, ATownNumberOutsideTheMapSendsNoEnemyAndChangesNoPopulation) {
    BattleFixture f;
    // The towns run from 0 to 5, so 7 has neither an enemy list nor a number in the population
    // text. The collect below must still go through without writing outside that text.
    f.afterFirstFight(7);
    const std::string before = f.record().TownPeople0;
    auto d = f.addDirector();
    f.frames(1);
    EXPECT_EQ(d.director->ZombiCount, 0);
    EXPECT_FALSE(f.errors().empty());
    d.director->Nextscene();
    EXPECT_EQ(f.record().TownPeople0, before);
}

}  // namespace
