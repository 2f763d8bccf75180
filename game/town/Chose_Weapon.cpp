/*
 * Keeps a working copy of the two-weapon loadout in slots_ and edits it from button presses; the
 * saved record changes only in SaveData. LoadSlots fills the copy from the record, ChangeWeapon
 * and ChooseWeapon alter it, and ShowSlot redraws a slot after a change. Ownership is read from
 * the live record at each use, so it can change while the screen exists.
 */
#include "game/town/Chose_Weapon.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "game/core/progress/SlashList.h"
#include "game/town/TownRecord.h"
#include "game/tutorial/TutorialHandler.h"

namespace {

void reportTutorialStep() {
    if (auto* tutorial = Project::Meta::Tutorial::Services::TutorialHandler::Single.get()) tutorial->SuccessStep();
}

}  // namespace

void Chose_Weapon::Awake() {
    LoadSlots();
    ShowEntries();
}

// Does not read the saved loadout again, so choices not yet saved survive closing and reopening
// the screen. Only ownership is checked anew.
void Chose_Weapon::OnEnable() {
    ShowEntries();
    // A weapon taken back in the shop since it was chosen leaves its slot.
    const std::array<bool, kWeapons> owned = Owned();
    for (int s = 0; s < kSlots; ++s) {
        int& w = slots_[static_cast<std::size_t>(s)];
        // The empty test must come first: kEmpty is -1 and would index far outside owned.
        if (w == kEmpty || owned[static_cast<std::size_t>(w)]) continue;
        engine::Log::info("Chose_Weapon: weapon " + std::to_string(w) + " is no longer owned; slot " +
                          std::to_string(s + 1) + " is empty");
        w = kEmpty;
        ShowSlot(s);
    }
}

// Also refreshes the Weapon text. Without a loaded record every weapon counts as not owned. Only a
// flag of exactly 1 means owned, and the loop relies on getting at least kWeapons flags back.
std::array<bool, Chose_Weapon::kWeapons> Chose_Weapon::Owned() {
    std::array<bool, kWeapons> owned{};
    auto* progress = town::liveProgress("Chose_Weapon");
    if (!progress) return owned;
    Weapon = progress->Weapon();
    const std::vector<int32_t> flags = Helpers::readSlashInts(Weapon, kWeapons, 0);
    for (std::size_t i = 0; i < kWeapons; ++i) owned[i] = flags[i] == 1;
    return owned;
}

// Without a loaded record the slots keep what they had.
void Chose_Weapon::LoadSlots() {
    auto* progress = town::liveProgress("Chose_Weapon");
    if (!progress) return;
    ChoseWeapon = progress->ChoseWeapon();
    const std::array<bool, kWeapons> owned = Owned();
    const std::vector<std::string> items = Helpers::readSlashItems(ChoseWeapon);
    slots_ = {kEmpty, kEmpty};
    count = 0;
    // The count goes up for rejected and "0" items too, so a bad first item cannot shift the
    // second weapon into slot one. For items 3 and 0, with weapon 3 owned, slots_ becomes {3,
    // kEmpty} and count 2.
    for (std::size_t k = 0; k < items.size() && count < kSlots; ++k, ++count) {
        const int32_t w = Helpers::toInt(items[k]);
        if (w < 0 || w >= kWeapons) {
            engine::Log::error("Chose_Weapon: slot " + std::to_string(count + 1) + " names weapon \"" + items[k] +
                               "\", which is not a weapon; the slot is empty");
        } else if (w != 0 && !owned[static_cast<std::size_t>(w)]) {
            engine::Log::error("Chose_Weapon: slot " + std::to_string(count + 1) + " names weapon " +
                               std::to_string(w) + ", which is not owned; the slot is empty");
        } else if (w != 0) {
            // Reached only for owned weapons 1 to 10. An item of 0 leaves the slot kEmpty, the
            // counterpart of SaveData writing an empty slot as "0".
            slots_[static_cast<std::size_t>(count)] = w;
        }
    }
    if (items.size() > static_cast<std::size_t>(kSlots))
        engine::Log::error("Chose_Weapon: loadout \"" + ChoseWeapon +
                           "\" has more than two slots; the rest is ignored");
    for (int s = 0; s < kSlots; ++s) ShowSlot(s);
}

void Chose_Weapon::ShowEntries() {
    const std::array<bool, kWeapons> owned = Owned();
    for (std::size_t i = 0; i < kWeapons; ++i)
        if (engine::GameObject* entry = w1[i].get()) entry->setActive(owned[i]);
}

// Does no range check; callers pass 0 or 1.
void Chose_Weapon::ShowSlot(int slot) {
    engine::Image* image = weaponsells[static_cast<std::size_t>(slot)].get();
    if (!image) return;
    const int w = slots_[static_cast<std::size_t>(slot)];
    image->image = w == kEmpty ? cNone : c1[static_cast<std::size_t>(w)];
}

void Chose_Weapon::ClosePanel() {
    if (engine::GameObject* p = panel.get()) p->setActive(false);
}

void Chose_Weapon::OpenPanel() {
    ShowEntries();
    if (engine::GameObject* p = panel.get()) p->setActive(true);
}

// Throws away choices made since the last save, because LoadSlots overwrites slots_ from the
// record.
void Chose_Weapon::RestartData() {
    reportTutorialStep();
    LoadSlots();
    ShowEntries();
}

// The slot counts from 0, while the slot numbers in the other log lines count from 1. The tutorial
// step is reported even when the slot is refused.
void Chose_Weapon::ChangeWeapon(int slot) {
    reportTutorialStep();
    if (slot < 0 || slot >= kSlots) {
        engine::Log::error("Chose_Weapon: there is no slot " + std::to_string(slot));
        return;
    }
    int& w = slots_[static_cast<std::size_t>(slot)];
    if (w == kEmpty) {
        OpenPanel();
        return;
    }
    w = kEmpty;
    ShowSlot(slot);
}

void Chose_Weapon::ChooseWeapon(int weapon) {
    reportTutorialStep();
    // The range test has to precede the Owned() lookup, which indexes with the number.
    if (weapon < 0 || weapon >= kWeapons || !Owned()[static_cast<std::size_t>(weapon)]) {
        engine::Log::error("Chose_Weapon: weapon " + std::to_string(weapon) + " is not owned");
        ClosePanel();
        return;
    }
    int& first = slots_[0];
    int& second = slots_[1];
    // Each branch compares with the other slot to keep out duplicates. From {kEmpty, 3}, choosing
    // 5 gives {5, 3}, while choosing 3 changes nothing. With both slots filled, nothing is
    // replaced and the panel just closes.
    if (first == kEmpty && second != weapon) {
        first = weapon;
        ShowSlot(0);
    } else if (second == kEmpty && first != weapon) {
        second = weapon;
        ShowSlot(1);
    }
    ClosePanel();
}

// Slots {4, kEmpty} are saved as "4/0/". A weapon no longer owned is written as 0, but its slot in
// slots_ is left as it was.
void Chose_Weapon::SaveData() {
    auto* progress = town::liveProgress("Chose_Weapon");
    if (!progress) return;
    const std::array<bool, kWeapons> owned = Owned();
    std::string text;
    for (int s = 0; s < kSlots; ++s) {
        const int w = slots_[static_cast<std::size_t>(s)];
        if (w != kEmpty && !owned[static_cast<std::size_t>(w)]) {
            // Taken back in the shop since it was chosen.
            engine::Log::error("Chose_Weapon: weapon " + std::to_string(w) + " is no longer owned; slot " +
                               std::to_string(s + 1) + " is saved empty");
            text += "0/";
        } else {
            text += (w == kEmpty ? "0" : std::to_string(w)) + "/";
        }
    }
    ChoseWeapon = text;
    engine::Log::info(text);
    // The record must hold the new text before SaveProgressData stores it.
    progress->ChoseWeapon() = text;
    progress->SaveProgressData();
}
