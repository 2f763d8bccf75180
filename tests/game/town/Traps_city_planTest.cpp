// Trap and squad planner: the default plan, laying and lifting traps and people, the toggles,
// the saved strings, the undo, the live stock, the squad cap and hand-edited plans.
#include "game/town/Traps_city_plan.h"

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/Log.h"

namespace {

// The fixture puts the planner screen into a test world, wires its cells, toggles and count labels
// by hand, and lets tests press cells as a player would. A test first sets the saved fields
// through data(), then calls open(), then works through plan. Three helpers turn the screen into
// strings of the same form as the saved ones, so screen and record can be compared directly.
// Presses change only the planner's own plan, and SaveData moves the result into the record.
class Traps_city_planTest : public testsupport::ScreensFixture {
protected:
    // Call it after the record is prepared, because the expected cells and labels come from the
    // saved strings. Each call builds another planner and points plan at it, which is how the
    // bad-plan test opens one per case.
    Traps_city_plan& open() {
        world().build([&] {
            plan = make<Traps_city_plan>("Traps_city_plan");
            for (int k = 0; k < Traps_city_plan::kCells; ++k) plan->Nums[k] = button("Nums_" + std::to_string(k));
            for (int k = 0; k < Traps_city_plan::kSquadCells; ++k)
                plan->Nums2[k] = button("Nums2_" + std::to_string(k));
            // These names are what a cell's image is compared with later: "mine" for a laid mine,
            // "none" for an empty cell.
            plan->none_image = "none";
            plan->gas_image = "gas";
            plan->mine_image = "mine";
            plan->zvezda_image = "star";
            plan->trap_image = "bear";
            plan->people_image = "person";
            plan->gasbaloon_toggle = toggle("gasbaloon_toggle");
            plan->mine_toggle = toggle("mine_toggle");
            plan->zvezda_toggle = toggle("zvezda_toggle");
            plan->trap_toggle = toggle("trap_toggle");
            plan->People_toggle = toggle("People_toggle");
            plan->ui_gasbaloon = label("ui_gasbaloon");
            plan->ui_mine = label("ui_mine");
            plan->ui_zvezda = label("ui_zvezda");
            plan->ui_trap = label("ui_trap");
            plan->ui_People = label("ui_People");
        });
        game.frames(1);
        return *plan;
    }
    // The four trap counts stand in the order of data().Traps, so "0 1 3 0 people 0" on screen
    // matches "0/1/3/0/" in the record.
    std::string stockLabels() {
        return plan->ui_gasbaloon->text() + " " + plan->ui_mine->text() + " " + plan->ui_zvezda->text() + " " +
               plan->ui_trap->text() + " people " + plan->ui_People->text();
    }
    // One digit per cell, in the form of Traps_position. Adding the code to '0' gives a readable
    // digit only for codes 0 to 9.
    std::string cells() {
        std::string s;
        for (int k = 0; k < Traps_city_plan::kCells; ++k) s += static_cast<char>('0' + plan->cellCode(k));
        return s;
    }
    std::string squad() {
        std::string s;
        for (int k = 0; k < Traps_city_plan::kSquadCells; ++k) s += plan->squadCell(k) ? '1' : '0';
        return s;
    }

    // Null until open() has run, so stockLabels(), cells() and squad() must not be called before
    // it.
    Traps_city_plan* plan = nullptr;
};

TEST_F(Traps_city_planTest, ANewGameShowsAMineAtTheHeadOfEachRowAndNoStock) {
    open();
    // The mines stand in cells 0, 5, 10 and 15, the heads of four rows of five. They do not come
    // out of the stock, which reads 0 for each kind.
    EXPECT_EQ(cells(), "20000200002000020000");
    EXPECT_EQ(plan->Nums[5]->image, "mine");
    EXPECT_EQ(plan->Nums[6]->image, "none");
    EXPECT_EQ(squad(), "0000");
    EXPECT_EQ(stockLabels(), "0 0 0 0 people 0");
    for (auto* t : {plan->gasbaloon_toggle.get(), plan->mine_toggle.get(), plan->zvezda_toggle.get(),
                    plan->trap_toggle.get(), plan->People_toggle.get()})
        EXPECT_FALSE(t->interactable);
}

TEST_F(Traps_city_planTest, LiftingAndLayingTraps) {
    open();
    // Lifting needs no toggle, while laying needs both a selected kind and stock. The one mine
    // goes from cell 5 to the stock (0 to 1) and on to cell 6 (1 to 0), so cell 7 gets nothing.
    plan->ButtonCheck(5);  // lifts the mine: the stock gets it back, and its toggle can be used
    EXPECT_EQ(plan->cellCode(5), 0);
    EXPECT_EQ(plan->ui_mine->text(), "1");
    EXPECT_TRUE(plan->mine_toggle->interactable);

    plan->ButtonCheck(6);  // no kind selected: nothing
    EXPECT_EQ(plan->cellCode(6), 0);
    plan->mine_toggle->setIsOn(true);
    plan->ButtonCheck(6);
    EXPECT_EQ(plan->cellCode(6), 2);
    EXPECT_EQ(plan->Nums[6]->image, "mine");
    EXPECT_EQ(plan->ui_mine->text(), "0");
    plan->ButtonCheck(7);  // stock 0: nothing is laid
    EXPECT_EQ(plan->cellCode(7), 0);
}

TEST_F(Traps_city_planTest, TheFirstToggleOnWinsInTheOrderGasMineStarBearTrap) {
    // One of each kind is held, so the choice between the toggles does not depend on an empty
    // stock. Several can be on at once: star and bear give 3, and adding gas gives 1.
    data().Traps = "1/1/1/1/";
    open();
    plan->zvezda_toggle->setIsOn(true);
    plan->trap_toggle->setIsOn(true);
    EXPECT_EQ(plan->BoolCheck(), 3);
    plan->gasbaloon_toggle->setIsOn(true);
    EXPECT_EQ(plan->BoolCheck(), 1);
    plan->ButtonCheck(1);
    EXPECT_EQ(plan->cellCode(1), 1);
}

TEST_F(Traps_city_planTest, SaveDataWritesThePlanTheStockAndTheSquadAndStoresThem) {
    data().Traps = "0/1/5/0/";
    data().People = 2;
    open();
    // Two stars go down, in cells 3 and 17, so the star stock falls from 5 to 3 and the plan gets
    // a 3 at those two positions.
    plan->zvezda_toggle->setIsOn(true);
    plan->ButtonCheck(3);
    plan->ButtonCheck(17);
    plan->People_toggle->setIsOn(true);
    plan->ButtonCheckpeople(0);
    plan->ButtonCheckpeople(2);
    plan->ButtonCheckpeople(3);  // both people are placed: the third cell stays empty
    EXPECT_EQ(squad(), "1010");
    EXPECT_EQ(stockLabels(), "0 1 3 0 people 0");
    plan->SaveData();
    // The record is checked only after a relaunch, which shows that SaveData reached storage and
    // did not just change the values in memory.
    game.relaunch();
    ASSERT_TRUE(game.boot());
    EXPECT_EQ(data().Traps_position, "20030200002000020300");
    EXPECT_EQ(data().Traps, "0/1/3/0/");
    EXPECT_EQ(data().People_position, "1010");
    EXPECT_EQ(data().People, 0);
}

TEST_F(Traps_city_planTest, APersonLeavesTheSquadWhateverTheToggle) {
    data().People_position = "0100";
    data().People = 0;
    open();
    EXPECT_FALSE(plan->People_toggle->isOn());
    // Taking a person out does not look at the toggle, which is off here. The person goes back to
    // those outside the squad, 0 to 1.
    plan->ButtonCheckpeople(1);
    EXPECT_EQ(squad(), "0000");
    EXPECT_EQ(plan->ui_People->text(), "1");
}

TEST_F(Traps_city_planTest, RestartDataDropsWhatWasNotSaved) {
    data().Traps = "0/2/0/0/";
    open();
    plan->mine_toggle->setIsOn(true);
    plan->ButtonCheck(1);
    // Laying one mine and lifting another leaves the count at 2 both before and after the undo, so
    // it is the cells that show the plan was dropped. The save that follows must write the old
    // values unchanged.
    plan->ButtonCheck(0);
    plan->RestartData();
    EXPECT_EQ(cells(), "20000200002000020000");
    EXPECT_EQ(plan->ui_mine->text(), "2");
    plan->SaveData();
    EXPECT_EQ(data().Traps, "0/2/0/0/");
    EXPECT_EQ(data().Traps_position, "20000200002000020000");
}

TEST_F(Traps_city_planTest, TrapsAndPeopleFoundWhileThePlannerIsOpenAreNeitherLostNorDoubled) {
    data().Traps = "0/1/0/0/";
    data().People = 1;
    open();
    plan->mine_toggle->setIsOn(true);
    plan->ButtonCheck(1);  // lays the one mine held
    EXPECT_EQ(plan->ui_mine->text(), "0");
    // The laid mine is not saved yet, so the record still counts it: 1 held and 2 found make 3.
    // The planner takes its own unsaved move off the live number, 3 - 1 = 2, and laying one more
    // leaves 1.
    data().Traps = "1/3/0/0/";  // a search finds a gas balloon and two mines
    data().People = 2;          // and a person
    plan->ButtonCheck(2);       // the live stock has mines again
    EXPECT_EQ(plan->cellCode(2), 2);
    EXPECT_EQ(plan->ui_mine->text(), "1");
    EXPECT_EQ(plan->ui_gasbaloon->text(), "1");
    plan->People_toggle->setIsOn(true);
    plan->ButtonCheckpeople(0);
    plan->SaveData();
    EXPECT_EQ(data().Traps, "1/1/0/0/") << "three mines held, two laid";
    EXPECT_EQ(data().Traps_position, "22200200002000020000");
    EXPECT_EQ(data().People, 1);
    EXPECT_EQ(data().People_position, "1000");
    // The first save has already taken the two laid mines and the placed person off the record.
    // Taking them off again would turn 1 mine into -1.
    plan->SaveData();  // a second save moves nothing again
    EXPECT_EQ(data().Traps, "1/1/0/0/");
    EXPECT_EQ(data().People, 1);
}

TEST_F(Traps_city_planTest, TheSquadAndThoseOutsideItAreNeverMoreThanFour) {
    // Two in the squad and four outside would make six, so those outside are cut to 4 - 2 = 2.
    // Placing both fills the squad and leaves 0.
    data().People = 4;  // a hand-edited save beside a squad of two
    data().People_position = "1100";
    open();
    EXPECT_EQ(plan->ui_People->text(), "2");
    plan->People_toggle->setIsOn(true);
    plan->ButtonCheckpeople(2);
    plan->ButtonCheckpeople(3);
    EXPECT_EQ(plan->ui_People->text(), "0");
    plan->SaveData();
    EXPECT_EQ(data().People_position, "1111");
    EXPECT_EQ(data().People, 0);
}

TEST_F(Traps_city_planTest, BadSavedPlansLeaveCellsEmptyAndLog) {
    struct Case {
        const char* plan;
        const char* squad;
        const char* wantCells;
        const char* wantSquad;
    };
    // A short plan is filled up with empty cells, and an empty one does not bring back the default
    // mines. In the last case 7 and x become 0, and the two digits after the twentieth are
    // dropped.
    const Case cases[] = {
        {"2000", "1", "20000000000000000000", "1000"},                       // too short
        {"", "", "00000000000000000000", "0000"},                            // empty
        {"27x0020000200002000099", "1a51", "20000200002000020000", "1001"},  // codes outside the table; extra ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        data().Traps_position = c.plan;
        data().People_position = c.squad;
        data().People = 0;
        // Throws away log lines from earlier work, so that an error found below was logged by this
        // open().
        engine::Log::takeNew();
        open();
        std::string log;
        for (const engine::LogLine& line : engine::Log::takeNew())
            if (line.level == engine::LogLevel::Error) log += line.text + "\n";
        EXPECT_EQ(cells(), c.wantCells);
        EXPECT_EQ(squad(), c.wantSquad);
        EXPECT_NE(log.find("Traps_city_plan"), std::string::npos);
        plan->SaveData();
        EXPECT_EQ(data().Traps_position, c.wantCells);
        EXPECT_EQ(data().People_position, c.wantSquad);
        EXPECT_EQ(data().Traps, "0/0/0/0/") << "empty cells give nothing to the stock";
    }
}

}  // namespace
