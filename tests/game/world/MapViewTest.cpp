// The level map: card states (won, open, locked) and gas rewards by the location's
// UnlockLevelId, paging within the groups that are reached, rewards per group, and cards
// that start a fight only when their level is open.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/staticdata/StaticDataHandler.h"
#include "game/world/CardLevelView.h"
#include "game/world/MapView.h"
#include "town/TownFixture.h"

using Project::Core::StaticData::Services::GameplayStaticData;
using Project::Core::StaticData::Services::LevelGroupData;
using Project::Core::StaticData::Services::LocationData;
using Project::Core::StaticData::Services::StaticDataHandler;
using testsupport::TownFixture;

namespace {

// The order matters: states() uses the value as an index into "WOL".
enum class Card { Won, Open, Locked };

// Builds a town with a level map of ten cards by hand. Tests change the location's UnlockLevelId,
// turn pages, and read the result back from what the cards show.
class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.boot()); }

    // The town and a map of `location` with ten cards; `unlock` is the location's
    // UnlockLevelId. The map starts when it is first shown.
    MapView& openMap(int location, int unlock) {
        // The record is edited in the callback handed to open, and the location is matched by Id
        // rather than by its place in the list.
        Townscript& town = t.open([&](auto& r) {
            r.Location() = location;
            for (auto& l : r.Locations())
                if (l.Id == location) l.UnlockLevelId = unlock;
        });
        engine::World& w = *t.f.world;
        w.build([&] {
            // All six locations get the same four groups, while every value differs between
            // groups: group 0 has bg0, 100, 1 and 5, group 1 has bg1, 200, 2 and 6. A page showing
            // the wrong group is therefore noticed, but a wrong location would not be.
            GameplayStaticData data;
            for (int l = 0; l < 6; ++l) {
                LocationData loc;
                for (int g = 0; g < 4; ++g)
                    loc.levelGroups.push_back(LevelGroupData{"bg" + std::to_string(g), 100 * (g + 1), g + 1, 5 + g});
                data.locations.push_back(loc);
            }
            w.createObject("static").addComponent<StaticDataHandler>().SetGameplay(data);
            engine::GameObject& mapObject = w.createObject("Map", town.ScreenMaps.get());
            map = &mapObject.addComponent<MapView>();
            map->townscript = &town;
            map->locationId = location;
            map->background = &w.createObject("background", &mapObject).addComponent<engine::Image>();
            map->previousGroupButton = &w.createObject("previous", &mapObject).addComponent<engine::Button>();
            map->nextGroupButton = &w.createObject("next", &mapObject).addComponent<engine::Button>();
            // Cards are added in page order, which card(n) relies on: card 1 is cards[0].
            for (int i = 0; i < 10; ++i) {
                engine::GameObject& cardObject = w.createObject("Card" + std::to_string(i + 1), &mapObject);
                auto& card = cardObject.addComponent<CardLevelView>();
                auto label = [&](const char* name) {
                    return &w.createObject(name, &cardObject).addComponent<engine::Label>();
                };
                card.levelNumberText = label("levelNumberText");
                card.coinsText = label("coinsText");
                card.ticketsText = label("ticketsText");
                // The gas label is a child of gasObject, so hiding that object hides the text too.
                // stateOf reads the object's own flag, not the label.
                engine::GameObject& gas = w.createObject("gasObject", &cardObject);
                card.gasObject = &gas;
                card.gasText = &w.createObject("gasText", &gas).addComponent<engine::Label>();
                card.cap = &w.createObject("cap", &cardObject);
                map->cards.push_back(&card);
            }
        });
        // Shows the map screen; the frame after it lets the map start before a test reads the
        // cards.
        town.StartBattle();
        t.f.frames(1);
        return *map;
    }

    // Changes the live record, then calls Activate so the map shows the new value without being
    // hidden and shown again.
    void setUnlock(int location, int unlock) {
        for (auto& l : t.record().Locations())
            if (l.Id == location) l.UnlockLevelId = unlock;
        map->Activate();
    }
    // n counts from 1 to 10 like the numbers on a page. The index is not checked, so 0 would wrap
    // to a huge value.
    CardLevelView& card(int n) { return *map->cards[static_cast<size_t>(n - 1)].get(); }
    // The cover is tested first, so a covered card is Locked whatever its gas object shows.
    // Without a cover, visible gas means the level is still open, and hidden gas means it is won.
    Card stateOf(int n) {
        CardLevelView& c = card(n);
        if (c.cap->activeSelf()) return Card::Locked;
        return c.gasObject->activeSelf() ? Card::Open : Card::Won;
    }
    std::string states() {
        std::string s;
        for (int n = 1; n <= 10; ++n) s += "WOL"[static_cast<int>(stateOf(n))];
        return s;
    }

    TownFixture t;
    MapView* map = nullptr;
};

TEST_F(MapViewTest, CardStatesAndPagingFollowTheUnlockedLevel) {
    openMap(2, 0);
    struct Case {
        int unlock;
        int group;
        const char* cards;  // W won, O open, L locked, cards 1 to 10 of the page
        bool previous;
        bool next;
    };
    // Card n of group g is level index 10 * g + n - 1: won below U, open at U, locked above. With
    // U = 10, group 0 covers 0 to 9 and is all won, and group 1 opens at index 10, so forward
    // paging is allowed from group 0 but not from group 1. U = 40 lies past the last index, 39, so
    // no card is open, and 45 behaves the same.
    const Case cases[] = {
        {0, 0, "OLLLLLLLLL", false, false}, {9, 0, "WWWWWWWWWO", false, false}, {10, 0, "WWWWWWWWWW", false, true},
        {10, 1, "OLLLLLLLLL", true, false}, {40, 3, "WWWWWWWWWW", true, false}, {45, 3, "WWWWWWWWWW", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "U = " << c.unlock << ", group " << c.group);
        setUnlock(2, c.unlock);
        // The cases run by rising group and paging stops at the last one, so the loop reaches
        // c.group whether or not Activate returns to the first page. A case with a lower group
        // placed later would depend on that.
        for (int g = 0; g < c.group; ++g) map->NextGroup();
        ASSERT_EQ(map->currentGroup(), c.group);
        EXPECT_EQ(states(), c.cards);
        EXPECT_EQ(card(1).levelNumberText->text(), std::to_string(10 * c.group + 1));
        EXPECT_EQ(card(10).levelNumberText->text(), std::to_string(10 * c.group + 10));
        EXPECT_EQ(map->previousGroupButton->interactable, c.previous);
        EXPECT_EQ(map->nextGroupButton->interactable, c.next);
    }
}

TEST_F(MapViewTest, APageShowsItsGroupsRewardsOnEveryCardAndPagingStaysWithinTheFourGroups) {
    // An unlock value of 40 makes all four groups reachable, so only the ends of the list limit
    // paging here.
    openMap(1, 40);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(card(n).coinsText->text(), "100");
        EXPECT_EQ(card(n).ticketsText->text(), "1");
        EXPECT_EQ(card(n).gasText->text(), "5");
    }
    EXPECT_EQ(map->background->image, "bg0");
    map->NextGroup();
    EXPECT_EQ(card(4).coinsText->text(), "200");
    EXPECT_EQ(map->background->image, "bg1");
    // Two presses would get from group 1 to group 3; the other three push against the end. The
    // five presses back do the same at group 0.
    for (int i = 0; i < 5; ++i) map->NextGroup();
    EXPECT_EQ(map->currentGroup(), 3) << "forward from group 3 stays on group 3";
    EXPECT_EQ(card(10).levelNumberText->text(), "40");
    for (int i = 0; i < 5; ++i) map->PreviousGroup();
    EXPECT_EQ(map->currentGroup(), 0);
}

TEST_F(MapViewTest, OnlyTheOpenOrAWonLevelStartsAFight) {
    // Index 0 is won, index 1 is open and index 2 is locked, so card 3 is the first locked card
    // and card 2 the open one.
    openMap(0, 1);
    card(3).StartLevel();  // locked: even a press that got past the cover does nothing
    // Waits as many frames as the successful start below, so a scene load that is merely delayed
    // would also be caught.
    t.f.frames(12);
    EXPECT_NE(t.f.world->sceneIndex(), 5);
    EXPECT_EQ(t.record().CurrentLevel(), 0);
    card(2).StartLevel();
    EXPECT_EQ(t.record().CurrentLocation(), 0);
    // The record holds the index from zero, so card 2 gives 1. It is written at once, while the
    // scene change is given frames to happen.
    EXPECT_EQ(t.record().CurrentLevel(), 1);
    t.f.frames(12);
    EXPECT_EQ(t.f.world->sceneIndex(), 5);
}

TEST_F(MapViewTest, HidingAndShowingTheMapKeepsItsPage) {
    openMap(0, 15);
    map->NextGroup();
    t.town->ScreenMaps->setActive(false);
    t.town->StartBattle();
    t.f.frames(1);
    EXPECT_EQ(map->currentGroup(), 1);
    // With an unlock value of 15, group 1 covers indexes 10 to 19: 10 to 14 are won, 15 is open
    // and 16 to 19 are locked. The same string also proves that the cards were filled for the
    // second page, not the first.
    EXPECT_EQ(states(), "WWWWWOLLLL");
}

}  // namespace
