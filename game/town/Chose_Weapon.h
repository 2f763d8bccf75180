// Chose_Weapon: the loadout screen of the town: the two weapon slots the player takes into the
// next fight, and a choice panel with an entry for every owned weapon. Choosing a weapon fills
// the first empty slot (the same weapon never fills both); pressing a filled slot empties it,
// pressing an empty one opens the choice panel. SaveData writes the slots into the record as
// the "ChoseWeapon" list (an empty slot is "0", the basic weapon, for the fight) and stores
// it; RestartData (the undo control) shows the saved loadout again.
//
// The entries follow the live "Weapon" list whenever the screen or its panel opens, so a
// weapon bought in the shop during the same visit can be chosen at once. A saved loadout that
// names a weapon not owned, or a number outside 0-10, shows that slot empty and logs.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

class Chose_Weapon : public engine::Component {
public:
    static constexpr int kWeapons = 11;
    static constexpr int kSlots = 2;
    static constexpr int kEmpty = -1;

    // The saved texts as last read.
    std::string ChoseWeapon;
    std::string Weapon;
    // The choice panel; closed after every choice.
    engine::Ref<engine::GameObject> panel;
    // Entry of each weapon number on the choice panel, shown while the weapon is owned.
    std::array<engine::Ref<engine::GameObject>, kWeapons> w1{};
    // Picture (image library name) of each weapon number.
    std::array<std::string, kWeapons> c1{};
    // The two slots' images, first and second.
    std::array<engine::Ref<engine::Image>, kSlots> weaponsells{};
    // Slots filled while the saved list was last read.
    int count = 0;
    // Picture of an empty slot.
    std::string cNone;

    void Awake() override;
    // Each opening of the screen shows the owned weapons as they are now.
    void OnEnable() override;

    // Tutorial step; the saved loadout and the owned weapons again.
    void RestartData();
    // Tutorial step; empties a filled slot, or opens the choice panel for an empty one.
    void ChangeWeapon(int slot);
    // Tutorial step; puts an owned weapon into the first free slot, closes the panel.
    void ChooseWeapon(int weapon);
    // Opens the choice panel with the weapons owned now.
    void OpenPanel();
    // Writes the slots into the record and stores it.
    void SaveData();

    // Weapon number in a slot, or kEmpty.
    int slotWeapon(int slot) const {
        return slot >= 0 && slot < kSlots ? slots_[static_cast<std::size_t>(slot)] : kEmpty;
    }

private:
    void LoadSlots();
    void ShowEntries();
    void ShowSlot(int slot);
    void ClosePanel();
    // Owned flags from the live record ("Weapon" list).
    std::array<bool, kWeapons> Owned();

    std::array<int, kSlots> slots_{kEmpty, kEmpty};
};
