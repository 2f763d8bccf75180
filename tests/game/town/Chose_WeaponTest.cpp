// Weapon loadout: the slots from the saved list, choosing and emptying, the panel, the saved
// list, the undo, weapons bought in the same visit and loadouts that name weapons not owned.
#include "game/town/Chose_Weapon.h"

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/Log.h"

namespace {

class Chose_WeaponTest : public testsupport::ScreensFixture {
protected:
    Chose_Weapon& open() {
        world().build([&] {
            loadout = make<Chose_Weapon>("Chose_Weapon");
            loadout->panel = &world().createObject("panel", &loadout->gameObject());
            for (int w = 0; w < Chose_Weapon::kWeapons; ++w) {
                loadout->c1[w] = "pic" + std::to_string(w);
                loadout->w1[w] = &world().createObject("w1_" + std::to_string(w), loadout->panel.get());
            }
            loadout->cNone = "None1";
            for (int s = 0; s < Chose_Weapon::kSlots; ++s)
                loadout->weaponsells[s] = make<engine::Image>("weaponsells_" + std::to_string(s));
            loadout->panel->setActive(false);
        });
        game.frames(1);
        return *loadout;
    }
    std::string slots() { return loadout->weaponsells[0]->image + " " + loadout->weaponsells[1]->image; }
    std::string entries() {
        std::string s;
        for (int w = 0; w < Chose_Weapon::kWeapons; ++w) s += loadout->w1[w]->activeSelf() ? '1' : '0';
        return s;
    }
    bool panelOpen() { return loadout->panel->activeSelf(); }

    Chose_Weapon* loadout = nullptr;
};

TEST_F(Chose_WeaponTest, ANewGameHasTwoEmptySlotsAndOnlyTheBasicWeaponToChoose) {
    open();
    EXPECT_EQ(slots(), "None1 None1");
    EXPECT_EQ(entries(), "10000000000");
    loadout->SaveData();
    EXPECT_EQ(data().ChoseWeapon, "0/0/");
}

TEST_F(Chose_WeaponTest, ChoosingFillsTheFirstFreeSlotAndNeverBothWithOneWeapon) {
    data().Weapon = "1/0/0/1/0/1/0/0/0/0/0/";
    open();
    loadout->ChangeWeapon(0);  // an empty slot opens the choice panel
    EXPECT_TRUE(panelOpen());
    loadout->ChooseWeapon(3);
    EXPECT_EQ(slots(), "pic3 None1");
    EXPECT_FALSE(panelOpen());
    loadout->ChooseWeapon(3);
    EXPECT_EQ(slots(), "pic3 None1");
    loadout->ChooseWeapon(5);
    EXPECT_EQ(slots(), "pic3 pic5");
    loadout->OpenPanel();
    loadout->ChooseWeapon(0);  // both filled: nothing, the panel closes
    EXPECT_EQ(slots(), "pic3 pic5");
    EXPECT_FALSE(panelOpen());

    loadout->ChangeWeapon(0);  // a filled slot empties
    EXPECT_EQ(slots(), "None1 pic5");
    EXPECT_FALSE(panelOpen());
    loadout->ChooseWeapon(5);  // already in the second slot
    EXPECT_EQ(slots(), "None1 pic5");
    loadout->SaveData();
    EXPECT_EQ(data().ChoseWeapon, "0/5/");
    loadout->ChangeWeapon(1);
    loadout->ChooseWeapon(3);
    loadout->SaveData();
    EXPECT_EQ(data().ChoseWeapon, "3/0/");
}

TEST_F(Chose_WeaponTest, AWeaponBoughtInThisVisitCanBeChosenAndOneNotOwnedCannot) {
    open();
    loadout->ChooseWeapon(4);  // not owned
    EXPECT_EQ(slots(), "None1 None1");
    data().Weapon = "1/0/0/0/1/0/0/0/0/0/0/";  // bought in the shop meanwhile
    loadout->OpenPanel();
    EXPECT_EQ(entries(), "10001000000");
    loadout->ChooseWeapon(4);
    EXPECT_EQ(slots(), "pic4 None1");
    data().Weapon = "1/0/0/0/0/0/0/0/0/0/0/";  // the purchase was taken back in the shop
    loadout->SaveData();
    EXPECT_EQ(data().ChoseWeapon, "0/0/");
    data().Weapon = "1/0/0/0/1/0/0/0/0/0/0/";
    loadout->OpenPanel();
    loadout->ChooseWeapon(4);
    data().Weapon = "1/0/0/0/0/0/0/0/0/0/0/";  // taken back again: the screen reopens without it
    loadout->gameObject().setActive(false);
    loadout->gameObject().setActive(true);
    EXPECT_EQ(slots(), "None1 None1");
}

TEST_F(Chose_WeaponTest, RestartDataShowsTheSavedLoadoutAgainAndSaveDataStoresIt) {
    data().Weapon = "1/1/1/0/0/0/0/0/0/0/0/";
    data().ChoseWeapon = "2/0/";
    open();
    EXPECT_EQ(slots(), "pic2 None1");
    loadout->ChangeWeapon(0);
    loadout->ChooseWeapon(1);
    loadout->ChooseWeapon(2);
    EXPECT_EQ(slots(), "pic1 pic2");
    loadout->RestartData();
    EXPECT_EQ(slots(), "pic2 None1");
    loadout->ChooseWeapon(1);
    loadout->SaveData();
    game.relaunch();
    ASSERT_TRUE(game.boot());
    EXPECT_EQ(data().ChoseWeapon, "2/1/");
}

TEST_F(Chose_WeaponTest, ASavedSlotNamingAWeaponNotOwnedOrOutOfRangeIsEmptyAndLogged) {
    struct Case {
        const char* saved;
        const char* wantSlots;
    };
    const Case cases[] = {
        {"4/3/", "None1 pic3"},    // 4 is not owned
        {"3/11/", "pic3 None1"},   // there is no weapon 11
        {"-2/3/", "None1 pic3"},   // nor -2
        {"x/3/5/", "None1 pic3"},  // not a number; a third slot is ignored
        {"3", "None1 None1"},      // no "/": no items
    };
    data().Weapon = "1/0/0/1/0/1/0/0/0/0/0/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        data().ChoseWeapon = c.saved;
        engine::Log::takeNew();
        open();
        EXPECT_EQ(slots(), c.wantSlots);
        if (std::string(c.saved) != "3") {
            bool logged = false;
            for (const engine::LogLine& line : engine::Log::takeNew())
                logged |= line.level == engine::LogLevel::Error && line.text.find("Chose_Weapon") != std::string::npos;
            EXPECT_TRUE(logged);
        }
    }
}

}  // namespace
