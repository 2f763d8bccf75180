// The town hub: the hit-point purchase, the search hours, the search and its list, the people
// rule, the trap stock, the ticket exchanges, the stored town number, one current value
// shared with the other town screens, and the routes out of the town.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/services/AdsMediation.h"
#include "game/services/mediation/MediationSdk.h"
#include "game/services/mediation/MediationSettings.h"
#include "town/TownFixture.h"

using testsupport::TownFixture;
using town::HouseState;

namespace {

// Boots a new TownFixture for each test but leaves the town unbuilt, because the record has to be
// prepared through open() before the hub starts. Tests that need several records use plain TEST
// and make a fixture for each case.
class TownscriptTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.boot()); }
    // True when a new log line of level Error contains the text; other levels don't count. The
    // tests call takeNew() themselves before open(), so that earlier lines can't satisfy the
    // check.
    static bool loggedError(const std::string& part) {
        for (const engine::LogLine& line : engine::Log::takeNew())
            if (line.level == engine::LogLevel::Error && line.text.find(part) != std::string::npos) return true;
        return false;
    }
    TownFixture t;
};

TEST_F(TownscriptTest, StartShowsTheRecordAndDrawsHoursOfTwoToFivePerHouse) {
    Townscript& town = t.open([](auto& r) {
        r.Money() = 1200;
        r.Tickets() = 3;
        r.Gas() = 7;
        r.People() = 2;
        r.BarricadHp() = 45;
    });
    EXPECT_EQ(t.text(town.Money_), "1200");
    EXPECT_EQ(t.text(town.Tiketstore), "3");
    EXPECT_EQ(t.text(town.Gas_), "7");
    EXPECT_EQ(t.text(town.servv), "2");
    EXPECT_EQ(t.text(town.barhp), "45/50");
    // A visit starts with 12 hours, which hit-point steps and marked houses share. The later hour
    // counts in these tests all start from this number.
    EXPECT_EQ(t.text(town.ui), "12");
    ASSERT_EQ(town.countbuldings, 10);
    // The hours are drawn at random, so the test checks the range and that each label agrees with
    // its house, not exact values.
    for (int i = 0; i < town.countbuldings; ++i) {
        EXPECT_GE(town.t[i], 2);
        EXPECT_LE(town.t[i], 5);
        EXPECT_EQ(t.house(i).gameObject().findChild("Hours")->getComponent<engine::Label>()->text(),
                  std::to_string(town.t[i]))
            << "house " << i << " shows its hours";
        EXPECT_EQ(t.state(i), HouseState::Free);
    }
}

// At 45 of 50 a step still counts as a full one: it shows 10 points, costs 100 money and one hour
// (12 to 11), although only 5 points fit. Up() refuses a further step once the pending ones reach
// the maximum.
TEST_F(TownscriptTest, HitPointPurchaseAtFortyFiveOfFiftyBuysOneCappedStep) {
    Townscript& town = t.open([](auto& r) {
        r.Money() = 1000;
        r.BarricadHp() = 45;
    });
    EXPECT_FALSE(town.DownHpButton->interactable) << "nothing pending";
    town.Up();
    EXPECT_EQ(town.countHp, 1);
    EXPECT_EQ(t.text(town.barhpup), "10");
    EXPECT_EQ(t.text(town.PriceBarricadeHpText), "100");
    EXPECT_EQ(t.text(town.ui), "11");
    EXPECT_FALSE(town.UpHpButton->interactable) << "45 + 10 reaches the maximum";
    EXPECT_TRUE(town.ConfirmUpHpButton->interactable);
    town.Up();
    EXPECT_EQ(town.countHp, 1) << "a second step is refused";
    town.ConfirmUpHp();
    EXPECT_EQ(t.record().BarricadHp(), 50) << "capped at the maximum, not 55";
    EXPECT_EQ(t.record().Money(), 900) << "one step charged";
    EXPECT_EQ(t.f.store().getInt("BarricadHp"), 50) << "saved";
    EXPECT_EQ(t.f.store().getInt("Money"), 900);
    // Confirming clears the pending step, so the price, the pending points and the ui1 label all
    // return to 0.
    for (const auto* label : {&town.PriceBarricadeHpText, &town.ui1, &town.barhpup}) EXPECT_EQ(t.text(*label), "0");
    EXPECT_EQ(t.text(town.barhp), "50/50");
    EXPECT_EQ(t.text(town.ui), "11") << "the hours spent on the step are not given back";
    EXPECT_FALSE(town.UpHpButton->interactable);
}

TEST_F(TownscriptTest, StepsUpAndDownKeepHoursAndButtonsInStep) {
    Townscript& town = t.open([](auto& r) {
        r.Money() = 250;
        r.BarricadHp() = 10;
    });
    town.Down();
    EXPECT_EQ(town.countHp, 0) << "Down at 0 changes nothing";
    EXPECT_FALSE(town.DownHpButton->interactable);
    town.Up();
    town.Up();
    town.Up();
    // Up() doesn't look at the money: the third step is accepted, since 10 + 30 is still below 50,
    // and only the confirm button is blocked by the price.
    EXPECT_FALSE(town.ConfirmUpHpButton->interactable) << "300 is more than the 250 held";
    town.Down();
    EXPECT_EQ(town.countHp, 2);
    // Three steps took the hours from 12 to 9, and the step taken back returns one. Down() gives
    // hours back, while confirming keeps them spent.
    EXPECT_EQ(town.time, 10);
    EXPECT_TRUE(town.ConfirmUpHpButton->interactable) << "200 is within the money again";
    EXPECT_TRUE(town.DownHpButton->interactable);
    EXPECT_TRUE(town.UpHpButton->interactable);
}

TEST_F(TownscriptTest, AFullBarricadeRefusesStepsButStillRefreshesTheControls) {
    Townscript& town = t.open([](auto& r) { r.BarricadHp() = 50; });
    town.Up();
    EXPECT_EQ(town.countHp, 0);
    EXPECT_EQ(t.text(town.PriceBarricadeHpText), "0");
    EXPECT_FALSE(town.UpHpButton->interactable);
}

TEST_F(TownscriptTest, MarkingSpendsAndUnmarkingReturnsTheHouseHours) {
    Townscript& town = t.open();
    // Fixed hours replace the drawn ones for the first three houses, so the sums are exact: 12 - 5
    // - 4 leaves 3.
    t.setHours({5, 4, 4});
    town.Buttonclicer(t.house(0));
    town.Buttonclicer(t.house(1));
    EXPECT_EQ(town.time, 3);
    town.Buttonclicer(t.house(2));
    EXPECT_EQ(t.state(2), HouseState::Free) << "4 hours do not fit into 3";
    EXPECT_EQ(t.text(town.ui), "3") << "the hours label still refreshes";
    // Pressing a marked house again unmarks it and returns its 5 hours, 3 + 5 = 8. House 2 then
    // fits, and 8 - 4 leaves 4.
    town.Buttonclicer(t.house(0));
    EXPECT_EQ(town.time, 8);
    EXPECT_EQ(t.state(0), HouseState::Free);
    town.Buttonclicer(t.house(2));
    EXPECT_EQ(town.time, 4);
    EXPECT_EQ(t.state(1), HouseState::Marked);
    EXPECT_EQ(t.state(2), HouseState::Marked);
}

TEST_F(TownscriptTest, SearchedHousesAreBlockedAndTheListGrowsWithACommaAfterEach) {
    // The list holds house indices with a comma after each one. The hub reads it at its start, so
    // it has to be in the record before the town is built.
    Townscript& town = t.open([](auto& r) { r.Town_search_data_0() = "2,5,"; });
    EXPECT_EQ(t.state(2), HouseState::Blocked);
    EXPECT_EQ(t.state(5), HouseState::Blocked);
    EXPECT_FALSE(town.l[2]);
    // Short hours make sure that both houses fit into the visit: 2 + 2 of 12. With drawn hours the
    // sums would depend on the random numbers.
    t.setHours({2, 2, 2, 2});
    town.Chek(0);
    town.Chek(3);
    town.Search();
    // New finds go behind the stored entries, and the old ones keep their order.
    EXPECT_EQ(t.record().Town_search_data_0(), "2,5,0,3,");
    EXPECT_EQ(t.f.store().getString("Town_search_data_0"), "2,5,0,3,") << "saved";
    EXPECT_FALSE(town.SearchButton->interactable) << "one search per visit";
    EXPECT_TRUE(town.SearchResult->activeSelf());

    const auto money = t.record().Money();
    // The money is compared as well as the list, because a repeated search could pay out again
    // without adding a house.
    town.Search();
    EXPECT_EQ(t.record().Town_search_data_0(), "2,5,0,3,") << "a second search adds nothing";
    EXPECT_EQ(t.record().Money(), money);
}

TEST_F(TownscriptTest, ABrokenSearchListBlocksOnlyRealHousesAndLogsTheRest) {
    engine::Log::takeNew();
    // With ten houses the valid indices are 0 to 9, so 99 and -3 are out of range, x is no number
    // and one item is empty. The 7 has no comma after it and doesn't count as an item.
    t.open([](auto& r) { r.Town_search_data_0() = "1,x,99,-3,,4,7"; });
    EXPECT_TRUE(loggedError("'x' is not a house"));
    EXPECT_EQ(t.state(1), HouseState::Blocked);
    EXPECT_EQ(t.state(4), HouseState::Blocked);
    EXPECT_EQ(t.state(7), HouseState::Free) << "text after the last comma is ignored";
    // Counting the blocked houses shows that the bad items blocked no other house in their place.
    int blocked = 0;
    for (int i = 0; i < t.town->countbuldings; ++i) blocked += t.state(i) == HouseState::Blocked;
    EXPECT_EQ(blocked, 2);
}

TEST(TownscriptCases, SearchAddsTheRollsScaledByTheTownAndTheLabelsMatchTheRecord) {
    // Town 0 has the factor 1, where the remainder checks below hold for any number. Town 5 has
    // the factor 6 and is the run that shows the scaling.
    for (int town5 : {0, 5}) {
        SCOPED_TRACE(town5);
        TownFixture fresh;
        ASSERT_TRUE(fresh.boot());
        Townscript& town = fresh.open([&](auto& r) {
            r.Location() = town5;
            r.Money() = 100;
            r.Gas() = 1;
            r.Traps() = "1/2/3/4/";
        });
        const int m = town5 + 1;
        EXPECT_EQ(town.Multiplayer, m);
        // Ten houses of at most 5 hours need 50, so 100 hours let every house be marked, whatever
        // was drawn.
        town.time = 100;
        for (int i = 0; i < town.countbuldings; ++i) town.Chek(i);
        town.Search();
        EXPECT_EQ(town.c_Gold % m, 0);
        // The limit is 499 per house times the factor: 4990 in town 0 and 29940 in town 5. Gas has
        // no factor, so its limit is 190 in both.
        EXPECT_LE(town.c_Gold, 499 * m * town.countbuldings);
        EXPECT_LE(town.c_Gas, 19 * town.countbuldings);
        for (int c : {town.c_zvezda, town.c_mina, town.c_trap, town.c_gas_balon}) EXPECT_EQ(c % m, 0);
        auto& r = fresh.record();
        EXPECT_EQ(r.Money(), 100 + town.c_Gold);
        EXPECT_EQ(r.Gas(), 1 + town.c_Gas);
        // The stock is stored in the order gas_balon, mina, zvezda, trap, and the finds are added
        // to the 1, 2, 3 and 4 already held. A mixed-up order would show here because the starting
        // numbers differ.
        EXPECT_EQ(r.Traps(), std::to_string(1 + town.c_gas_balon) + "/" + std::to_string(2 + town.c_mina) + "/" +
                                 std::to_string(3 + town.c_zvezda) + "/" + std::to_string(4 + town.c_trap) + "/");
        EXPECT_EQ(fresh.text(town.ui_gold), std::to_string(town.c_Gold));
        EXPECT_EQ(fresh.text(town.ui_gas), std::to_string(town.c_Gas));
        EXPECT_EQ(fresh.text(town.zvezdain), std::to_string(town.c_zvezda));
        EXPECT_EQ(fresh.text(town.Money_), std::to_string(r.Money()));
        EXPECT_EQ(fresh.f.store().getInt("Money"), r.Money());
        EXPECT_EQ(fresh.f.store().getString("Traps"), r.Traps());
    }
}

// Search() applies a pending step even when no house is marked. The 40 money held is less than the
// 100 a confirmed step costs, yet the barricade goes from 20 to 30 and the money stays.
TEST_F(TownscriptTest, SearchAppliesPendingStepsFreeAndSavesWithNoHouseMarked) {
    Townscript& town = t.open([](auto& r) {
        r.BarricadHp() = 20;
        r.Money() = 40;
    });
    town.Up();
    town.Search();
    EXPECT_EQ(t.record().BarricadHp(), 30);
    EXPECT_EQ(t.record().Money(), 40) << "no money is charged";
    EXPECT_EQ(t.text(town.ui_hpbarricad), "10");
    EXPECT_EQ(t.f.store().getString("Traps"), "0/0/0/0/");
    EXPECT_EQ(t.f.store().getString("localProgress"), "yes");
}

TEST(TownscriptCases, PeopleJoinUpToASquadOfFour) {
    // The limit of four counts the people held plus each 1 in the squad string. In the first case
    // 1 + 2 makes three, so one of the three found joins. In the last, 5 + 1 is already over four,
    // and the number joining stays at 0 instead of going negative.
    struct Case {
        int held;
        const char* squad;
        int found;
        int peopleAfter;
        const char* label;
    };
    const Case cases[] = {
        {1, "1100", 3, 2, "1"},  // only one fits
        {2, "1010", 3, 2, "0"},  // already four
        {0, "0000", 2, 2, "2"},  // all join
        {5, "1000", 1, 5, "0"},  // more than four (hand-edited): nobody joins, nobody leaves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        TownFixture fresh;
        ASSERT_TRUE(fresh.boot());
        Townscript& town = fresh.open([&](auto& r) {
            r.People() = c.held;
            r.People_position() = c.squad;
        });
        town.c_People = c.found;  // as if the rolls had found them
        // No house is marked, so the rolls add nobody to the number set above. The label shows how
        // many joined, not how many were found.
        town.Search();
        EXPECT_EQ(fresh.record().People(), c.peopleAfter);
        EXPECT_EQ(fresh.text(town.ui_people), c.label);
    }
}

TEST(TownscriptCases, TicketExchanges) {
    struct Case {
        int code;
        int tickets;
        int ticketsAfter;
        int moneyAfter;
        int gasAfter;
        const char* trapsAfter;
    };
    // Code 0 gives 500 money for one ticket, code 1 gives 10 gas for one, and codes 2 and 7 give
    // two of each trap for two. With too few tickets nothing changes, as in the second and fourth
    // cases.
    const Case cases[] = {
        {0, 1, 0, 600, 5, "1/2/3/4/"}, {0, 0, 0, 100, 5, "1/2/3/4/"}, {1, 2, 1, 100, 15, "1/2/3/4/"},
        {2, 1, 1, 100, 5, "1/2/3/4/"}, {2, 5, 3, 100, 5, "3/4/5/6/"}, {7, 2, 0, 100, 5, "3/4/5/6/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " with " << c.tickets);
        TownFixture fresh;
        ASSERT_TRUE(fresh.boot());
        Townscript& town = fresh.open([&](auto& r) {
            r.Tickets() = c.tickets;
            r.Money() = 100;
            r.Gas() = 5;
            r.Traps() = "1/2/3/4/";
        });
        town.AddSomeBonus(c.code);
        // The results are read from the store and not from the record, so the refused exchanges
        // also need the prepared values to have been saved by then.
        auto& store = fresh.f.store();
        EXPECT_EQ(store.getInt("Tickets"), c.ticketsAfter);
        EXPECT_EQ(store.getInt("Money"), c.moneyAfter);
        EXPECT_EQ(store.getInt("Gas"), c.gasAfter);
        EXPECT_EQ(store.getString("Traps"), c.trapsAfter);
        EXPECT_EQ(fresh.text(town.Tiketstore), std::to_string(c.ticketsAfter));
        EXPECT_EQ(fresh.text(town.Money_), std::to_string(c.moneyAfter));
    }
}

TEST_F(TownscriptTest, TheFreeTicketNeedsAVideoAndNeverComesFromThePressAlone) {
    Townscript& town = t.open([](auto& r) { r.Tickets() = 2; });
    engine::GameObject& notice = t.f.world->createObject("VideoNotice");
    town.VideoNotice = &notice.addComponent<engine::Label>();
    notice.setActive(false);
    town.AddSomeBonus(11);  // no ad service in this world
    EXPECT_EQ(t.record().Tickets(), 2);
    EXPECT_TRUE(notice.activeSelf()) << "the control says that no video is available";
    EXPECT_FALSE(town.waitingForVideo());
    // The town isn't waiting for a video, so a reward announced to all listeners must not give it
    // a ticket.
    AdsMediation::OnRewarded.invoke();  // a reward the town did not ask for
    EXPECT_EQ(t.record().Tickets(), 2);
    // 200 frames are about 3.3 seconds, by which time the notice has to be hidden again.
    t.f.frames(200);
    EXPECT_FALSE(notice.activeSelf()) << "the notice goes again";
}

TEST(TownscriptVideo, AVideoWatchedToTheEndGivesOneTicket) {
    // The ad kit, the reward event and the settings' defaults outlive a test world. They are reset
    // before this test and again after it, so that neither it nor a later test meets leftovers.
    game::mediation::MediationSdk::resetForTests();
    AdsMediation::OnRewarded.clear();
    game::mediation::MediationSettings::setDefaultsFile("");
    {
        TownFixture t;
        // The settings go in before the ads object is created, so that it starts with these short
        // times.
        for (const auto& [name, value] : std::map<std::string, std::string>{{"ads_app_key", "test-key"},
                                                                            {"ads_init_seconds", "0.1"},
                                                                            {"ads_load_seconds", "0.5"},
                                                                            {"ads_video_seconds", "2"}})
            t.f.world->setSetting(name, value);
        ASSERT_TRUE(t.boot());
        AdsMediation* ads = nullptr;
        t.f.world->build([&] { ads = &t.f.world->createObject("ads").addComponent<AdsMediation>(); });
        Townscript& town = t.open([](auto& r) { r.Tickets() = 1; });
        // Start-up and loading take about 0.6 seconds, some 36 frames. The loop allows 2 seconds
        // and stops as soon as a video is ready.
        for (int i = 0; i < 120 && !ads->IsRewardedReady(); ++i) t.f.frames(1);
        ASSERT_TRUE(ads->IsRewardedReady());
        town.AddSomeBonus(11);
        EXPECT_EQ(t.record().Tickets(), 1) << "nothing before the video is watched";
        // 150 frames are 2.5 seconds, enough for the 2-second video to end.
        t.f.frames(150);
        EXPECT_EQ(t.record().Tickets(), 2);
        EXPECT_EQ(t.f.store().getInt("Tickets"), 2) << "saved";
        EXPECT_EQ(t.text(town.Tiketstore), "2");
        AdsMediation::OnRewarded.invoke();  // a later reward of another screen
        EXPECT_EQ(t.record().Tickets(), 2);
    }
    // The block above has closed by now, so the world with its ads object is gone before the
    // shared state is reset.
    game::mediation::MediationSettings::resetDefaultsFile();
    game::mediation::MediationSdk::resetForTests();
    AdsMediation::OnRewarded.clear();
}

TEST_F(TownscriptTest, AStoredTownOutsideTheSixOpensTownZeroAndKeepsTheStoredValue) {
    engine::Log::takeNew();
    Townscript& town = t.open([](auto& r) {
        // The towns are numbered 0 to 5. The hub falls back to town 0 for its own work, with
        // factor 1 and the search list of town 0, but leaves the 9 in the record so that a save
        // doesn't replace it.
        r.Location() = 9;
        r.Town_search_data_0() = "1,";
    });
    EXPECT_TRUE(loggedError("Location 9"));
    EXPECT_EQ(town.Location, 0);
    EXPECT_EQ(town.Multiplayer, 1);
    EXPECT_EQ(t.state(1), HouseState::Blocked);
    town.SaveData();
    EXPECT_EQ(t.f.store().getInt("Location"), 9) << "rewritten only by travel";
}

TEST_F(TownscriptTest, TownThreeReadsAndWritesOnlyItsOwnSearchList) {
    Townscript& town = t.open([](auto& r) {
        r.Location() = 3;
        r.Town_search_data_0() = "0,";
        r.Town_search_data_3() = "4,";
    });
    EXPECT_EQ(town.Multiplayer, 4);
    EXPECT_EQ(t.state(0), HouseState::Free);
    EXPECT_EQ(t.state(4), HouseState::Blocked);
    // Only house 0 gets fixed hours, as it is the one marked. Its index is added behind the 4 in
    // the list of town 3, and the list of town 0 has to come out of the save as it went in.
    t.setHours({2});
    town.Chek(0);
    town.Search();
    EXPECT_EQ(t.f.store().getString("Town_search_data_3"), "4,0,");
    EXPECT_EQ(t.f.store().getString("Town_search_data_0"), "0,");
}

TEST_F(TownscriptTest, ChangesOfOtherScreensSurviveTheHubsSavesAndShowOnItsLabels) {
    Townscript& town = t.open([](auto& r) {
        r.Money() = 500;
        r.People() = 1;
        r.BarricadHp() = 30;
    });
    // The weapon shop spends, the planner places the person, the barricade upgrade raises
    // the level: all on the record, during the same visit.
    t.record().Money() = 200;
    t.record().People() = 0;
    t.record().People_position() = "1000";
    t.record().upgrade_barricade() = 2;
    // One frame is enough for the labels to follow the record; no call to the hub is needed. Level
    // 2 also raises the maximum shown from 50 to 100.
    t.f.frames(1);
    EXPECT_EQ(t.text(town.Money_), "200") << "the top bar follows the record";
    EXPECT_EQ(t.text(town.servv), "0");
    EXPECT_EQ(t.text(town.barhp), "30/100");

    town.Up();  // one step of 15 at level 2, 100 money
    town.ConfirmUpHp();
    EXPECT_EQ(t.f.store().getInt("Money"), 100) << "charged from the current money, not the 500 read at start";
    EXPECT_EQ(t.f.store().getInt("People"), 0) << "the planner's change is not undone";
    EXPECT_EQ(t.f.store().getInt("BarricadHp"), 45);

    // A step costs 100 and only 20 is held, so the confirmation has to check the money at that
    // moment and change neither value.
    t.record().Money() = 20;  // spent elsewhere after the buttons were set
    town.Up();
    town.ConfirmUpHp();
    EXPECT_EQ(t.record().Money(), 20) << "a purchase never takes more than is held";
    EXPECT_EQ(t.record().BarricadHp(), 45);

    t.record().Gas() = 40;
    town.StartFight();
    EXPECT_EQ(t.f.store().getInt("Gas"), 40);
}

TEST_F(TownscriptTest, StartFightSavesAtOnceAndLoadsTheFightAfterATenthOfASecond) {
    Townscript& town = t.open();
    t.record().Money() = 77;
    town.StartFight();
    EXPECT_EQ(t.f.store().getInt("Money"), 77) << "saved before the wait";
    // Three frames are 0.05 seconds, still inside the wait. With ten more the total is about 0.22
    // seconds, well past it.
    t.f.frames(3);
    EXPECT_NE(t.f.world->sceneIndex(), 5);
    t.f.frames(10);
    EXPECT_EQ(t.f.world->sceneIndex(), 5);
}

TEST_F(TownscriptTest, BackToWorldAfterAStepSavesNothing) {
    Townscript& town = t.open([](auto& r) { r.Money() = 500; });
    // The preset changes only the record. Saving first puts the 500 into the store, so there is a
    // known state to compare with after leaving.
    t.record().SaveProgressData();
    town.Up();
    town.BackToWorld();
    // Leaving for the world has no wait like that of StartFight(): scene 3 is current after one
    // frame.
    t.f.frames(1);
    EXPECT_EQ(t.f.world->sceneIndex(), 3);
    EXPECT_EQ(t.f.store().getInt("Money"), 500);
    EXPECT_EQ(t.f.store().getInt("BarricadHp"), 50);
}

}  // namespace
