// The world map: the current town on opening, selection and the gas threshold, one trip per
// ride with the location saved and the gas untouched, the info panel, the way back without a
// save, and saved lists that do not fit the six towns.
#include "game/world/WorldTransfer.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/localization/LocalizedLabel.h"
#include "support/BootFixture.h"

using Project::UI::Core::Localization::LocalizedLabel;
using testsupport::BootFixture;

namespace {

// A booted game and a world map with `toggleCount` town toggles, opened on the record as
// the test left it.
class MapFixture {
public:
    // Gas and location are saved here, so a later read of the store tells whether the map itself
    // saved something. The boot check is an EXPECT because gtest's ASSERT macros return from the
    // function and cannot be used in a constructor.
    explicit MapFixture(int gas = 25, int location = 0) {
        EXPECT_TRUE(boot.boot());
        boot.progress().Gas() = gas;
        boot.progress().Location() = location;
        boot.progress().SaveProgressData();
        engine::SoundLibrary::add("click", engine::SoundClip{"click", 1, {0, 1, 0}});
        engine::Audio::resetRecord();
        // The listener holds this, so the fixture must stay where it was made. It records the
        // index of each scene loaded, in order.
        boot.world->sceneLoaded.add([this](int index) { loads.push_back(index); });
    }

    // Builds the map with its references filled in. toggleCount can differ from six to test
    // toggles that have no town. Record changes meant for the opening must be made before this
    // call.
    WorldTransfer& open(int toggleCount = 6) {
        engine::World& w = *boot.world;
        w.build([&] {
            engine::GameObject& root = w.createObject("map");
            map = &root.addComponent<WorldTransfer>();
            auto& group = root.addComponent<engine::ToggleGroup>();
            for (int t = 0; t < toggleCount; ++t) {
                auto& toggle = w.createObject("town" + std::to_string(t), &root).addComponent<engine::Toggle>();
                toggle.group = &group;
                // Each toggle reports to the same method without saying which one changed, so the
                // map has to find the selected town from the toggles themselves.
                toggle.bind("WorldTransfer.OnChancheLock", [this](bool) { map->OnChancheLock(); });
            }
            auto label = [&](const char* name) { return &w.createObject(name).addComponent<engine::Label>(); };
            map->ui_Gas = label("ui_Gas");
            map->ui_name = label("ui_name");
            map->ui_people = label("ui_people");
            map->ui_dist = label("ui_dist");
            map->population_town = label("population_town");
            engine::GameObject& name = w.createObject("nam_town");
            name.addComponent<engine::Label>();
            map->nam_town = &name.addComponent<LocalizedLabel>();
            engine::GameObject& info = w.createObject("info_town");
            info.addComponent<engine::Label>();
            map->info_town = &info.addComponent<LocalizedLabel>();
            map->Startbutton = &w.createObject("Startbutton").addComponent<engine::Button>();
            map->imroad = &w.createObject("imroad").addComponent<engine::Image>();
            // Eight road images for six towns, so a road index is not a town index. The opening
            // test expects road7, the last of them, while the current town is selected.
            for (int i = 0; i < 8; ++i) map->road.push_back("road" + std::to_string(i));
            ride = &w.createObject("panel_carride");
            // The ride panel and the marker start hidden, so finding them active later shows that
            // the map turned them on.
            ride->setActive(false);
            map->panel_carride = ride;
            marker = &w.createObject("weaponimage2");
            marker->setActive(false);
            map->weaponimage2 = marker;
            auto& click = w.createObject("button").addComponent<engine::AudioSource>();
            click.clip = "click";
            map->button = &click;
            // Gas needed for each town, indexed by town and compared with the player's gas. These
            // values are the base of the threshold cases below: 25 for town 1, 340 for town 5.
            map->townsGas = {0, 25, 100, 170, 250, 340};
            for (int t = 0; t < 6; ++t) map->_name[t] = "town_name_" + std::to_string(t);
            // Only town 2 has a marker to show, which the info panel test relies on.
            map->weap = {false, false, true, false, false, false};
        });
        // Gives the map frames to start and make its opening selection before a test looks at it.
        boot.frames(3);
        return *map;
    }

    engine::Toggle& toggle(int t) { return *map->townToggles().at(t).get(); }
    // Looks the label up by object name, so the names given in open() must stay the same as those
    // the tests ask for.
    std::string text(const char* name) { return boot.world->find(name)->getComponent<engine::Label>()->text(); }
    bool travelEnabled() { return map->Startbutton->interactable; }

    BootFixture boot;
    WorldTransfer* map = nullptr;
    engine::GameObject* ride = nullptr;
    engine::GameObject* marker = nullptr;
    std::vector<int> loads;
};

TEST(WorldTransfer, OpensOnTheCurrentTownWithItsNameGasAndNoRequirement) {
    MapFixture f(25, 2);
    WorldTransfer& map = f.open();
    EXPECT_TRUE(f.toggle(2).isOn());
    EXPECT_EQ(f.text("ui_name"), "Ocury");
    EXPECT_EQ(f.text("ui_Gas"), "25");
    // townsGas[2] is 100, yet the town the player is already in shows a requirement of 0.
    EXPECT_EQ(f.text("ui_dist"), "0");
    EXPECT_EQ(map.imroad->image, "road7");
    EXPECT_EQ(map._people[2], "1100");
    EXPECT_FLOAT_EQ(f.toggle(2).color.a, 1.f);
    EXPECT_FLOAT_EQ(f.toggle(0).color.a, 0.4f) << "towns other than the current one are dimmed";
    EXPECT_EQ(engine::Audio::playCount("click"), 0) << "the opening selection is no selection change";
}

TEST(WorldTransfer, GasEqualToTheRequirementOpensTheTripAndOneLessDoesNot) {
    struct Case {
        int gas;
        int town;
        bool enabled;
    };
    // Each town is tried with exactly enough gas or one unit too little, except for 1000, which is
    // far above town 5's 340. Every case gets a fresh fixture, so no selection carries over.
    for (const Case c : {Case{25, 1, true}, Case{24, 1, false}, Case{100, 2, true}, Case{99, 2, false},
                         Case{1000, 5, true}, Case{339, 5, false}}) {
        MapFixture f(c.gas, 0);
        f.open();
        // The button is set to the opposite of the expected state, so the check passes only if the
        // selection itself writes it.
        f.map->Startbutton->interactable = !c.enabled;
        f.toggle(c.town).setIsOn(true);
        EXPECT_EQ(f.travelEnabled(), c.enabled) << c.gas << " gas, town " << c.town;
        EXPECT_EQ(f.text("ui_dist"), std::to_string(f.map->townsGas[c.town]));
        EXPECT_EQ(f.text("ui_people"), f.map->_people[c.town]);
        EXPECT_EQ(f.text("ui_name"), "Gacet") << "the name stays the current town's";
        // At least one, not exactly one: turning a toggle on can turn another off, and both report
        // to the same method.
        EXPECT_GE(engine::Audio::playCount("click"), 1);
    }
}

// Town 1 is selected first, which enables travel with 25 gas and shows its population, 4300. Going
// back to town 0, the current town, plays no further click and leaves both as they were.
TEST(WorldTransfer, SelectingTheCurrentTownAgainChangesNothing) {
    MapFixture f(25, 0);
    f.open();
    f.toggle(1).setIsOn(true);
    const int clicks = engine::Audio::playCount("click");
    f.toggle(0).setIsOn(true);
    EXPECT_EQ(engine::Audio::playCount("click"), clicks);
    EXPECT_TRUE(f.travelEnabled()) << "the button keeps the state of the earlier selection";
    EXPECT_EQ(f.text("ui_people"), "4300");
}

// The town is saved as soon as the trip starts, before any scene loads, so the store already holds
// 1 during the ride.
TEST(WorldTransfer, TravelSavesTheTownOnceAndLoadsTheTownAfterTheRide) {
    MapFixture f(25, 0);
    f.open();
    f.toggle(1).setIsOn(true);
    f.map->Poexali();
    EXPECT_TRUE(f.map->travelling());
    EXPECT_TRUE(f.ride->activeSelf());
    EXPECT_EQ(f.boot.store().getInt("Location"), 1);
    EXPECT_EQ(f.boot.store().getInt("Gas"), 25) << "gas is a threshold, not a fare";

    // During the ride neither the button nor the toggles start anything.
    f.toggle(3).setIsOn(true);
    f.map->Poexali();
    EXPECT_EQ(f.boot.store().getInt("Location"), 1);
    // At 60 frames a second this is 3 seconds, short of the ride's 4. The next 2 seconds pass its
    // end, and the last 5 would reveal a second load.
    f.boot.frames(60 * 3);
    EXPECT_TRUE(f.loads.empty()) << "the ride lasts 4 seconds";
    f.boot.frames(60 * 2);
    EXPECT_EQ(f.loads, std::vector<int>{4});
    f.boot.frames(60 * 5);
    EXPECT_EQ(f.loads, std::vector<int>{4}) << "the town loads once";
}

TEST(WorldTransfer, TheRideWaitsWhileGameTimeStandsStillAfterTheMapResumedIt) {
    MapFixture f(25, 0);
    // Time is stopped before the map opens. If opening did not set the scale back to 1, the frames
    // below would not carry the ride to its end.
    f.boot.world->setTimeScale(0);
    f.open();
    EXPECT_FLOAT_EQ(f.boot.world->time().timeScale, 1.f) << "the map resumes game time when it opens";
    f.map->AdsGas();
    EXPECT_EQ(f.boot.store().getInt("Gas"), 25) << "resuming grants no gas";
    f.map->Poexali();
    f.boot.frames(60 * 5);
    EXPECT_EQ(f.loads, std::vector<int>{4});
}

TEST(WorldTransfer, NoToggleOnTravelsToTownZero) {
    MapFixture f(25, 3);
    f.open();
    // The group must permit having no toggle on before the last one is cleared. Clearing it
    // without notifying keeps OnChancheLock out of the test, so ChekPosition alone has to cope
    // with an empty selection.
    f.map->gameObject().getComponent<engine::ToggleGroup>()->allowSwitchOff = true;
    f.toggle(3).setIsOnWithoutNotify(false);
    EXPECT_EQ(f.map->ChekPosition(), 0);
    f.map->Poexali();
    // The start was town 3, so a stored 0 proves that the trip saved the fallback town.
    EXPECT_EQ(f.boot.store().getInt("Location"), 0);
}

// Leaves two things unsaved, a selected town and changed money, then goes back. The town scene
// loads within one frame, without a ride, and the store still holds the old values.
TEST(WorldTransfer, BackToTheTownSavesNothing) {
    MapFixture f(25, 0);
    f.open();
    f.toggle(1).setIsOn(true);
    f.boot.progress().Money() = 999;
    f.map->Backtocity();
    f.boot.frames(1);
    EXPECT_EQ(f.loads, std::vector<int>{4});
    EXPECT_EQ(f.boot.store().getInt("Location"), 0);
    EXPECT_EQ(f.boot.store().getInt("Money"), 0);
}

// The town number is padded to two digits in both keys, so 4 gives name_city_04 and info_04.
// Numbers outside 0 to 5 are ignored, so the entries of town 3 remain after 6 and -1.
TEST(WorldTransfer, InfoPanelAsksForTheTownsEntriesAndShowsItsMarker) {
    MapFixture f;
    WorldTransfer& map = f.open();
    map.ButtonInfo(4);
    EXPECT_EQ(map.nam_town->key, "name_city_04");
    EXPECT_EQ(map.info_town->key, "info_04");
    EXPECT_EQ(f.text("population_town"), "1700");
    EXPECT_FALSE(f.marker->activeSelf());
    map.ButtonInfo(2);
    EXPECT_TRUE(f.marker->activeSelf());
    map.ButtonInfo(3);
    EXPECT_TRUE(f.marker->activeSelf()) << "the info button never hides the marker";
    map.ButtonInfo(6);
    map.ButtonInfo(-1);
    EXPECT_EQ(map.nam_town->key, "name_city_03") << "no town beyond the six";
}

TEST(WorldTransfer, PopulationListsThatDoNotFitFillTheSixTownsTheyHave) {
    struct Case {
        std::string saved;
        std::array<std::string, 6> shown;
    };
    // An entry counts only when a slash ends it: "7/8" gives just "7", as the 8 is never closed.
    // Entries past the sixth are dropped and missing ones stay empty.
    const Case cases[] = {
        {"1/2/3/4/5/6/7/8/", {"1", "2", "3", "4", "5", "6"}},
        {"10/20/", {"10", "20", "", "", "", ""}},
        {"", {"", "", "", "", "", ""}},
        {"7/8", {"7", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        MapFixture f;
        f.boot.progress().TownPeople0() = c.saved;
        // The seventh toggle has index 6, one past the end of the per-town arrays, so selecting it
        // must not read from them.
        WorldTransfer& map = f.open(7);
        EXPECT_EQ(map._people, c.shown) << c.saved;
        f.toggle(6).setIsOn(true);
        EXPECT_FALSE(f.travelEnabled()) << "a seventh toggle leads nowhere";
        EXPECT_EQ(f.text("ui_people"), "");
    }
}

// With location 9 saved, no town counts as current: no toggle is on and the name is empty. The map
// still works from there, as choosing town 1 with 25 gas allows the trip and replaces the stored
// 9.
TEST(WorldTransfer, ASavedLocationOutsideTheSixTownsSelectsNothing) {
    MapFixture f(25, 9);
    WorldTransfer& map = f.open();
    for (int t = 0; t < 6; ++t) EXPECT_FALSE(f.toggle(t).isOn());
    EXPECT_EQ(f.text("ui_name"), "");
    f.toggle(1).setIsOn(true);
    EXPECT_TRUE(f.travelEnabled());
    map.Poexali();
    EXPECT_EQ(f.boot.store().getInt("Location"), 1);
}

}  // namespace
